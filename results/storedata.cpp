#include "results/storedata.h"

#include "formats/run_cells.h"
#include "results/resultsform.h"
#include "ui/file_names.h"
#include "ui/interface_wait.h"
#include "ui/mainframe.h"
#include "ui/prompts.h"
#include "ui/texts.h"

namespace tavo::results {

namespace {
void endFill(ui::MainFrame& frame) {
    frame.session().busy.RFBusy = false;
    frame.setWorking(false);
    frame.setStatusText(3, QString::fromStdString(frame.session().terms.StatusBar3Trong));
}
}  // namespace

TResultsForm* storedata(ui::MainFrame& frame) {
    Session& session = frame.session();
    frame.setStatusText(3, QString::fromStdString(session.terms.StatusBar3DuaKQRaBang));
    ui::InterfaceWait(frame).now();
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
        form->showRun(
            std::make_unique<RunCells>(session.model, session.terms, session.decimalSeparator));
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
