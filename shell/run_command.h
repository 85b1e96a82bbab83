#pragma once
// The run command: asks for the model and table files, then loads, runs and tabulates
// the model.
#include <functional>

namespace tavo::ui {
class MainFrame;
}

namespace tavo::shell {

class TDefineFileIO;

// `storeResults` lays a successful run's results out in a new table window.
void runModel(ui::MainFrame& frame, TDefineFileIO& dialog,
              const std::function<void()>& storeResults);

}  // namespace tavo::shell
