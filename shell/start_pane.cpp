#include "shell/start_pane.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavo::shell {

class StartPane::PictureView : public QWidget {
  public:
    using QWidget::QWidget;
    QPixmap pixmap;
    QColor background;  // invalid: the start picture's own gradient

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (background.isValid()) {
            painter.fillRect(rect(), background);
        } else {
            QLinearGradient gradient(0, 0, 0, height());
            gradient.setColorAt(0, QColor(0xf4, 0xf7, 0xfa));
            gradient.setColorAt(1, QColor(0xd5, 0xe2, 0xec));
            painter.fillRect(rect(), gradient);
        }
        if (pixmap.isNull()) return;
        QSize size = pixmap.size();
        if (size.width() > width() || size.height() > height())
            size.scale(this->size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, pixmap);
    }
};

StartPane::StartPane(QWidget* parent) : QWidget(parent), picture_(new PictureView(this)) {
    setObjectName(QStringLiteral("WebBrowser1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
}

bool StartPane::showPicture(const QString& path) {
    QPixmap pixmap(path);
    if (pixmap.isNull()) return false;
    picture_->pixmap = pixmap;
    picture_->update();
    return true;
}

void StartPane::setBackgroundColor(const QColor& color) {
    picture_->background = color;
    picture_->update();
}

bool StartPane::showsPicture() const {
    return !picture_->pixmap.isNull();
}

}  // namespace tavo::shell
