#include "results/storedata.h"

#include "results/cell_model.h"
#include "results/interface_yield.h"
#include "results/results_grid.h"
#include "results/resultsform.h"
#include "results/run_cells.h"
#include "ui/file_names.h"
#include "ui/mainframe.h"
#include "ui/prompts.h"
#include "ui/texts.h"

namespace tavo::results {

namespace {
constexpr int kStepColumnWidth = 80;

// The window keeps its own copy of the values and forms the texts when they are shown,
// saved or copied.
void fillTable(TResultsForm& form, Engine& engine) {
    auto cells = std::make_unique<RunCells>(engine.model, engine.terms, engine.decimalSeparator);
    RunCells& run = *cells;
    ResultsGrid& grid = *form.StringGrid1;
    grid.setCells(std::move(cells));
    form.showCounts();
    grid.setColWidth(0, kStepColumnWidth);
    for (std::int32_t r = RunCells::kHeadRows; r < run.rowCount(); ++r) {
        form.yieldToInterface();
        run.showNextStep();
        grid.rowWritten(r);
    }
}

void endFill(ui::MainFrame& frame) {
    frame.engine().flags.RFBusy = false;
    frame.setWorking(false);
    frame.setStatusText(3, QString::fromStdString(frame.engine().terms.StatusBar3Trong));
}
}  // namespace

TResultsForm* storedata(ui::MainFrame& frame) {
    Engine& engine = frame.engine();
    frame.setStatusText(3, QString::fromStdString(engine.terms.StatusBar3DuaKQRaBang));
    yieldToInterface(frame);
    const auto fail = [&](const QString& detail) {
        frame.prompts().messageWithHelp(QString::fromStdString(engine.messages.LoiDuaKetQuaRaBang),
                                        detail, QStringLiteral("LoiDuaKetQuaRaBang"));
        engine.flags.exitRUN = true;
        endFill(frame);
    };
    TResultsForm* form = nullptr;
    try {
        form = new TResultsForm(frame);
        frame.addChild(form);
        form->setWindowTitle(frame.texts().results.ResultsFormCaption +
                             ui::fileNamePart(form->PathName));
        form->Modified = true;
        form->empty = false;
        engine.flags.RFBusy = true;
        frame.setWorking(true);
        fillTable(*form, engine);
        if (engine.settings.saveresults) {
            frame.setStatusText(3, QString::fromStdString(engine.terms.StatusBar3LuuKQVaoTep));
            form->yieldToInterface();
            QString failure;
            if (!form->storeResults(QString::fromStdString(engine.settings.storefile), failure)) {
                fail(failure);
                return nullptr;
            }
        }
        form->empty = false;
        form->Toolbarmanagement();
        endFill(frame);
        return form;
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
        return nullptr;
    }
}

}  // namespace tavo::results
