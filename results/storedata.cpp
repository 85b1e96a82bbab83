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
void fillTable(TResultsForm& form, Session& session) {
    auto cells = std::make_unique<RunCells>(session.model, session.terms, session.decimalSeparator);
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
    frame.session().busy.RFBusy = false;
    frame.setWorking(false);
    frame.setStatusText(3, QString::fromStdString(frame.session().terms.StatusBar3Trong));
}
}  // namespace

TResultsForm* storedata(ui::MainFrame& frame) {
    Session& session = frame.session();
    frame.setStatusText(3, QString::fromStdString(session.terms.StatusBar3DuaKQRaBang));
    yieldToInterface(frame);
    const auto fail = [&](const QString& detail) {
        frame.prompts().messageWithHelp(QString::fromStdString(session.messages.LoiDuaKetQuaRaBang),
                                        detail, QStringLiteral("LoiDuaKetQuaRaBang"));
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
        session.busy.RFBusy = true;
        frame.setWorking(true);
        fillTable(*form, session);
        if (session.settings.saveresults) {
            frame.setStatusText(3, QString::fromStdString(session.terms.StatusBar3LuuKQVaoTep));
            form->yieldToInterface();
            QString failure;
            if (!form->storeResults(QString::fromStdString(session.settings.storefile), failure)) {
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
