#pragma once
// The result window of a diagram's completeness check: one line per finding, then the
// closing lines. Each check makes a new one, owned by its diagram window; closing it
// destroys it, and it does not follow later changes of the diagram.
#include <QStringList>
#include <QWidget>

class QListWidget;

namespace tavo::diagramcommands {

class TDauVaoForm : public QWidget {
    Q_OBJECT
  public:
    TDauVaoForm(const QString& caption, const QStringList& lines, QWidget* owner);

    QStringList lines() const;

  private:
    QListWidget* ListBox1;
};

}  // namespace tavo::diagramcommands
