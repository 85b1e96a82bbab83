#pragma once
// The graph window's paint area: it shows the window's picture at its top-left corner,
// takes the picture's size, and reports clicks and mouse moves.
#include <QImage>
#include <QWidget>

namespace tavo::graph {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    // The picture must outlive the box; it is read whenever the box paints.
    PictureBox(const QImage& picture, QWidget* parent = nullptr);

    // The picture was replaced or resized: the box takes its size.
    void pictureReplaced();

  signals:
    void clicked();
    void mouseMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    const QImage& picture_;
    bool pressed_ = false;
};

}  // namespace tavo::graph
