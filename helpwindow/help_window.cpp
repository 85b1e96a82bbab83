#include "helpwindow/help_window.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "helpwindow/help_pages.h"
#include "helpwindow/help_topics.h"
#include "ui/texts_help.h"

namespace tavo::help {

namespace {

constexpr QSize kStartSize(780, 620);

QToolButton* toolButton(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* home, Language language)
    : QWidget(home, Qt::Window),
      home_(home),
      language_(language),
      browser_(new QTextBrowser(this)),
      contents_(toolButton(this, "ContentsButton")),
      back_(toolButton(this, "BackButton")),
      forward_(toolButton(this, "ForwardButton")),
      examples_(toolButton(this, "ExamplesButton")) {
    registerHelpPages();
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here, so that an example link opens the example in its window.
    browser_->setOpenLinks(false);
    resize(kStartSize);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 2, 4, 2);
    for (QToolButton* button : {contents_, back_, forward_, examples_}) buttons->addWidget(button);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(contents_, &QToolButton::clicked, this,
            [this] { showPage(QString::fromLatin1(kContentsPage)); });
    connect(examples_, &QToolButton::clicked, this,
            [this] { showTopic(QString::fromLatin1(kExamplesTopic)); });
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);
    applyTexts();
}

void HelpWindow::showTopic(const QString& topic) {
    showPage(pageOfTopic(topic));
}

void HelpWindow::showPage(const QString& page) {
    browser_->setSource(pageUrl(page, language_));
    present();
}

void HelpWindow::setLanguage(Language language) {
    if (language == language_) return;
    language_ = language;
    applyTexts();
    if (browser_->source().isEmpty()) return;
    // The history holds pages of the former language; going back starts anew.
    browser_->setSource(pageUrl(page(), language_));
    browser_->clearHistory();
}

QString HelpWindow::page() const {
    return pageOfUrl(browser_->source());
}

void HelpWindow::linkClicked(const QUrl& url) {
    if (url.scheme() == QStringLiteral("example")) {
        emit exampleRequested(url.path());
        return;
    }
    const QUrl target = browser_->source().resolved(url);
    if (target.scheme() != QStringLiteral("qrc")) return;
    browser_->setSource(pageUrl(pageOfUrl(target), language_));
}

void HelpWindow::applyTexts() {
    const ui::HelpTexts t = ui::helpTexts(language_);
    setWindowTitle(t.HelpWindowCaption);
    contents_->setText(t.ContentsButton);
    back_->setText(t.BackButton);
    forward_->setText(t.ForwardButton);
    examples_->setText(t.ExamplesButton);
}

// A modal dialog blocks every window but its own: the help joins the dialog while it is up
// and goes back to the main window when the dialog closes.
void HelpWindow::present() {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* wanted = modal && modal != this ? modal : home_;
    if (parentWidget() != wanted) {
        const QRect place = geometry();
        if (owner_) owner_->removeEventFilter(this);
        setParent(wanted, Qt::Window);
        setGeometry(place);
        owner_ = wanted == home_ ? nullptr : wanted;
        if (owner_) {
            owner_->installEventFilter(this);
            // A dialog deleted while shown takes its child windows along: leave it first.
            connect(owner_, &QObject::destroyed, this, &HelpWindow::returnHome,
                    Qt::UniqueConnection);
        }
    }
    if (!placed_) {
        // The first time over the middle of the main window, which it then leaves free to move.
        QRect place(QPoint(), size());
        place.moveCenter(home_->frameGeometry().center());
        move(place.topLeft());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        returnHome();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::returnHome() {
    if (owner_) {
        owner_->removeEventFilter(this);
        disconnect(owner_, nullptr, this, nullptr);
    }
    owner_ = nullptr;
    if (parentWidget() == home_) return;
    const bool wasVisible = isVisible();
    const QRect place = geometry();
    setParent(home_, Qt::Window);
    setGeometry(place);
    if (wasVisible) show();
}

}  // namespace tavo::help
