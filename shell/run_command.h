#pragma once
// The run command: asks for the model and table files, then loads, runs and tabulates
// the model.
#include <QString>
#include <functional>

namespace tavo::ui {
class FrameSession;
}

namespace tavo::shell {

class TDefineFileIO;

// `storeResults` lays a successful run's results out in a new table window and answers
// whether that succeeded; `showFailedLine` shows the line of the model file on which the load
// failed.
void runModel(ui::FrameSession& frame, TDefineFileIO& dialog,
              const std::function<bool()>& storeResults,
              const std::function<void(const QString& path, int line)>& showFailedLine);

}  // namespace tavo::shell
