#pragma once
// A diagram window in a fake main window with the commands attached, as the program
// attaches them; every window the commands make is freed with the fixture.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "diagramcommands/diagram_commands.h"
#include "diagramcommands/tsettime.h"
#include "tests/diagramwindow/diagram_fixture.h"

struct CommandsFixture : DiagramFixture {
    explicit CommandsFixture(const std::string& language = "Vietnamese")
        : DiagramFixture(language), commands(frame, nullptr) {
        commands.attach(*window);
    }
    ~CommandsFixture() {
        for (tavo::ui::ChildWindow* child : std::vector(frame.children)) delete child->widget();
    }

    tavo::TElement& element(int index) { return d().Elements[static_cast<std::size_t>(index)]; }
    QPoint centre(int index) { return {element(index).CenterX, element(index).CenterY}; }

    // A double click on the element as the user makes it; `script` works the dialog.
    void doubleClick(int index, std::function<int(QDialog&)> script = {}) {
        if (script) frame.scripted().dialogScripts.push_back(std::move(script));
        click(centre(index));
        secondClick(centre(index));
    }

    // The time frame dialog answered with the three texts and its Proceed button.
    void answerTimeFrame(const QString& start, const QString& end, const QString& step) {
        frame.scripted().dialogScripts.push_back([=](QDialog& dialog) {
            auto& times = static_cast<tavo::diagramcommands::TSetTime&>(dialog);
            QTest::keyClicks(part<QLineEdit>(times, "StartT"), start);
            QTest::keyClicks(part<QLineEdit>(times, "EndT"), end);
            QTest::keyClicks(part<QLineEdit>(times, "StepT"), step);
            QTest::mouseClick(part<QPushButton>(times, "OKBttn"), Qt::LeftButton);
            return times.result();
        });
    }

    tavo::diagramcommands::DiagramCommands commands;
};
