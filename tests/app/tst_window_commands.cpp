// The main window's commands on every kind of window, with the program's own windows:
// where the font dialog starts.
#include <QApplication>
#include <QTest>

#include "diagramwindow.h"
#include "editform.h"
#include "limited_text_edit.h"
#include "main_window_parts.h"
#include "qt_suites.h"
#include "results_grid.h"
#include "resultsform.h"
#include "scripted_prompts.h"
#include "tsimbitmapform.h"
#include "tsimform.h"
#include "window_factory.h"

using namespace tavo;
using tavo::testing::command;

namespace {

// The font a window of each kind shows its document in.
QFont shownFont(ui::ChildWindow* child, const QWidget& mainWindow) {
    if (!child) return mainWindow.font();
    if (auto* text = dynamic_cast<textmodel::TEditForm*>(child)) return text->RichEdit1->font();
    if (auto* table = dynamic_cast<results::TResultsForm*>(child))
        return table->StringGrid1->font();
    if (auto* graph = dynamic_cast<graph::tsimbitmapform*>(child)) return graph->state.font;
    return child->widget()->font();  // the diagram canvas takes the window's font
}

}  // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<shell::tsimform> start() {
        auto form = std::make_unique<shell::tsimform>(factory, &prompts,
                                                      QStringList{QStringLiteral("tavo")});
        form->setExitHandler([] { QFAIL("the program tried to end"); });
        prompts.dialogScripts.push_back([](QDialog& about) {
            about.hide();
            return static_cast<int>(QDialog::Accepted);
        });
        QCoreApplication::processEvents();  // the start requests
        form->resize(700, 500);
        return form;
    }

    app::ProgramWindowFactory factory;
    ui::ScriptedPrompts prompts;

  private slots:
    void init() { prompts = ui::ScriptedPrompts(); }

    // The font dialog starts at the font the active window shows its document in, so that
    // confirming it at once changes nothing; after a choice it starts at the choice.
    void fontDialogStartsAtTheActiveWindowsFont_data() {
        QTest::addColumn<QString>("newWindow");  // the command that opens it; none: no child
        QTest::newRow("text") << QStringLiteral("NewTextWindowClick");
        QTest::newRow("table") << QStringLiteral("NewTableWindowClick");
        QTest::newRow("graph") << QStringLiteral("NewGraphWindowClick");
        QTest::newRow("diagram") << QStringLiteral("NewDiagramWindowClick");
        QTest::newRow("no child") << QString();
    }
    void fontDialogStartsAtTheActiveWindowsFont() {
        QFETCH(QString, newWindow);
        const QFont programFont = QApplication::font();
        auto form = start();
        if (!newWindow.isEmpty()) command(*form, newWindow.toLatin1().constData());
        ui::ChildWindow* child = form->activeChild();
        QCOMPARE(child == nullptr, newWindow.isEmpty());

        const QFont before = shownFont(child, *form);
        command(*form, "FontButtonClick");  // cancelled
        QCOMPARE(prompts.fontDialogsFrom.size(), std::size_t{1});
        QCOMPARE(prompts.fontDialogsFrom[0].family(), before.family());
        QCOMPARE(prompts.fontDialogsFrom[0].pointSizeF(), before.pointSizeF());
        QCOMPARE(prompts.fontDialogsFrom[0].pixelSize(), before.pixelSize());
        if (child && child->kind() != ui::ChildKind::Table)
            QCOMPARE(before.family(), QStringLiteral("Times New Roman"));

        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(17);
        prompts.fontAnswers.push_back(chosen);
        command(*form, "FontButtonClick");
        command(*form, "FontButtonClick");
        QCOMPARE(prompts.fontDialogsFrom.size(), std::size_t{3});
        // A new graph window holds a plain picture, which keeps its font.
        const QFont now = shownFont(child, *form);
        QCOMPARE(prompts.fontDialogsFrom[2].family(), now.family());
        QCOMPARE(prompts.fontDialogsFrom[2].pointSize(), now.pointSize());
        if (!child || child->kind() != ui::ChildKind::Graph)
            QCOMPARE(now.family(), QStringLiteral("DejaVu Sans"));
        QApplication::setFont(programFont);
    }
};

std::unique_ptr<QObject> makeWindowCommandsTest() {
    return std::make_unique<WindowCommandsTest>();
}

#include "tst_window_commands.moc"
