#pragma once
// The pane beneath the child windows: the start picture.
#include <QPixmap>
#include <QWidget>

namespace tavo::shell {

class StartPane : public QWidget {
    Q_OBJECT
  public:
    explicit StartPane(QWidget* parent = nullptr);

    // Shows a picture, scaled to fit and centred; false when the file holds none.
    bool showPicture(const QString& path);
    bool showsPicture() const;
    // The colour around the picture.
    void setBackgroundColor(const QColor& color);

  private:
    class PictureView;
    PictureView* picture_;
};

}  // namespace tavo::shell
