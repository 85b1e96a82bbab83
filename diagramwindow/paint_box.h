#pragma once
// The diagram window's paint area: it shows a picture (the canvas, or a preview drawn on
// a copy of it) at its top-left corner and reports the mouse in picture coordinates.
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tavo::diagramwindow {

class PaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Shows the picture and takes its size.
    void showPicture(const QImage& picture);
    const QImage& shownPicture() const { return shown_; }

  signals:
    // Any button; `shift` when Shift is held.
    void mouseDown(QPoint at, bool shift);
    void mouseMove(QPoint at);
    void mouseUp(QPoint at);
    // Comes before the mouseDown of the double-click's second press.
    void doubleClick(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage shown_;
};

}  // namespace tavo::diagramwindow
