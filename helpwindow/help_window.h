#pragma once
// The help window: the help pages in the current language, with the contents, back and
// forward, and the examples. It is a window of its own beside the main window, so that it
// can stay open while the user works; while a modal dialog is up it belongs to that dialog,
// so that it can be read and scrolled meanwhile.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "engine/language.h"

class QTextBrowser;
class QToolButton;
class QUrl;

namespace tavo::help {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // `home` is the window the help belongs to when no modal dialog is up.
    HelpWindow(QWidget* home, Language language);

    // Shows the page of a topic (help_topics.h), or a page by its name ("formulas.html#mod"),
    // and brings the window to the front.
    void showTopic(const QString& topic);
    void showPage(const QString& page);
    // Shows the same page in the other language.
    void setLanguage(Language language);

    // The page shown, with its anchor.
    QString page() const;
    Language language() const { return language_; }
    QTextBrowser* browser() const { return browser_; }

  signals:
    // A link of the examples page asks to open an example file (its name).
    void exampleRequested(const QString& file);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void linkClicked(const QUrl& url);
    void applyTexts();
    // Brings the window up, over the modal dialog if one is up.
    void present();
    void returnHome();

    QWidget* home_;
    QPointer<QWidget> owner_;  // the modal dialog the window belongs to for now
    Language language_;
    bool placed_ = false;
    QTextBrowser* browser_;
    QToolButton* contents_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* examples_;
};

}  // namespace tavo::help
