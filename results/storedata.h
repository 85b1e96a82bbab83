#pragma once
// Lays the loaded and run model out in a new table window and, when the run's settings ask
// for it, saves the table to the store file.
namespace tavo::ui {
class MainFrame;
}

namespace tavo::results {

class TResultsForm;

// The new window, or nullptr when the table could not be made or saved. On failure the
// message has been shown; the window stays open with what was written so far.
TResultsForm* storedata(ui::MainFrame& frame);

}  // namespace tavo::results
