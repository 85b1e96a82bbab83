#include "shell/run_command.h"

#include "engine/loader.h"
#include "engine/run.h"
#include "shell/tdefinefileio.h"
#include "ui/file_bridge.h"
#include "ui/file_names.h"
#include "ui/mainframe.h"
#include "ui/prompts.h"

namespace tavo::shell {

void runModel(ui::MainFrame& frame, TDefineFileIO& dialog,
              const std::function<void()>& storeResults,
              const std::function<void(const QString& path, int line)>& showFailedLine) {
    if (!frame.Ready()) return;
    Engine& engine = frame.engine();
    RunSettings& settings = engine.settings;
    settings.cancel = true;
    frame.prompts().execDialog(dialog);
    if (settings.cancel) return;

    const QString modelPath = QString::fromStdString(settings.modelfile);
    const std::optional<QByteArray> bytes = ui::readWholeFile(modelPath);
    if (!bytes) {
        frame.prompts().messageWithHelp(
            QString::fromStdString(engine.messages.KhongDocDuocTepMoHinh), QString(),
            QStringLiteral("KhongDocDuocTepMoHinh"));
        return;
    }
    const QString storePath = QString::fromStdString(settings.storefile);
    if (settings.saveresults && ui::canOpenForReading(storePath)) {
        const QString question = QString::fromStdString(engine.terms.DaCoTep) + storePath +
                                 QString::fromStdString(engine.terms.ThayTheTep);
        if (!frame.prompts().warningYesNo(question)) settings.saveresults = false;
    }

    engine.flags.exitRUN = false;
    loadtextmodel(engine, ui::byteSpan(*bytes));
    if (engine.flags.exitRUN && engine.failurePlace.line > 0)
        showFailedLine(modelPath, static_cast<int>(engine.failurePlace.line));
    if (!engine.flags.exitRUN) tinhtoanmohinh(engine);
    if (!engine.flags.exitRUN) storeResults();
    if (!engine.flags.exitRUN) {
        settings.run = true;
        hostOf(engine).setGraphCommandEnabled(true);
    }
}

}  // namespace tavo::shell
