#include "run_command.h"

#include <QFile>

#include "loader.h"
#include "mainframe.h"
#include "prompts.h"
#include "run.h"
#include "tdefinefileio.h"

namespace tavo::shell {

namespace {

bool readable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace

void runModel(ui::MainFrame& frame, TDefineFileIO& dialog,
              const std::function<void()>& storeResults) {
    if (!frame.Ready()) return;
    Engine& engine = frame.engine();
    RunSettings& settings = engine.settings;
    settings.cancel = true;
    frame.prompts().execDialog(dialog);
    if (settings.cancel) return;

    const QString modelPath = QString::fromStdString(settings.modelfile);
    QFile model(modelPath);
    if (!model.open(QIODevice::ReadOnly)) {
        frame.prompts().message(QString::fromStdString(engine.messages.KhongDocDuocTepMoHinh));
        return;
    }
    const QString storePath = QString::fromStdString(settings.storefile);
    if (settings.saveresults && readable(storePath)) {
        const QString question = QString::fromStdString(engine.terms.DaCoTep) + storePath +
                                 QString::fromStdString(engine.terms.ThayTheTep);
        if (!frame.prompts().warningYesNo(question)) settings.saveresults = false;
    }

    engine.flags.exitRUN = false;
    const QByteArray bytes = model.readAll();
    model.close();
    loadtextmodel(engine, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())));
    if (!engine.flags.exitRUN) tinhtoanmohinh(engine);
    if (!engine.flags.exitRUN) storeResults();
    if (!engine.flags.exitRUN) {
        settings.run = true;
        hostOf(engine).setGraphCommandEnabled(true);
    }
}

}  // namespace tavo::shell
