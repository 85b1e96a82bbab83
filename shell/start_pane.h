#pragma once
// The pane beneath the child windows: the start picture, or the help document.
#include <QPixmap>
#include <QWidget>

class QStackedLayout;
class QTextBrowser;

namespace tavo::shell {

class StartPane : public QWidget {
    Q_OBJECT
  public:
    explicit StartPane(QWidget* parent = nullptr);

    // Shows a picture, scaled to fit and centred; false when the file holds none.
    bool showPicture(const QString& path);
    // Shows an HTML document.
    void showDocument(const QUrl& url);

    bool showsPicture() const;
    // The colour around the picture.
    void setBackgroundColor(const QColor& color);

  private:
    class PictureView;
    PictureView* picture_;
    QTextBrowser* document_;
    QStackedLayout* stack_;
};

}  // namespace tavo::shell
