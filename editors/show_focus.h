#pragma once
// Where an element dialog puts the focus when it is shown: its first box, unless the
// exchange pointed at a box whose name was refused, which then gets the focus with its
// text selected so that the user can type the correction at once.
#include <QLineEdit>
#include <QPointer>

namespace tavo::editors {

class ShowFocus {
  public:
    void pointAt(QLineEdit* box) { pending_ = box; }
    void apply(QLineEdit* firstBox) {
        QLineEdit* box = pending_ ? pending_.data() : firstBox;
        box->setFocus();
        if (pending_) box->selectAll();
        pending_ = nullptr;
    }

  private:
    QPointer<QLineEdit> pending_;
};

}  // namespace tavo::editors
