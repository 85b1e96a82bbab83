#pragma once
// The main window's draw command: the graph dialog, then a time or a phase graph of the
// chosen series in the active graph window or a new one, or a sensitivity analysis that
// reruns the model for a range of values of one constant or one state's initial value and
// redraws the graph after each run.
#include <QPointer>
#include <chrono>
#include <memory>
#include <string>

#include "engine/model.h"
#include "graph/drawing_hooks.h"
#include "graph/tgraphform.h"

namespace tavo::ui {
class MainFrame;
}

namespace tavo::graph {

class tsimbitmapform;

class GraphCommand {
  public:
    explicit GraphCommand(ui::MainFrame& frame);
    ~GraphCommand();
    GraphCommand(const GraphCommand&) = delete;
    GraphCommand& operator=(const GraphCommand&) = delete;

    // What the menu item and the toolbar button do.
    void run() { graph1click(); }
    void graph1click();
    // Fills the graph dialog's lists from the model.
    void graphdlg();
    // Gather the chosen series and draw them; false when nothing was drawn.
    bool timegrparam();
    bool phasegrparam();

    TGraphForm& dialog() { return *GraphForm; }
    // The window the last graph was drawn in, while it is open.
    tsimbitmapform* lastWindow() const;

    bool graphcancel = true;
    ArrayOfStr timegrname;
    std::size_t timegrvarcount = 0;
    std::string param1name, param2name;

    // The pause before every run of an analysis counts this many units (20 - P of them,
    // P the speed slider's position); tests make it short.
    std::chrono::milliseconds sensitivityDelayUnit = kPhaseGraphDelayUnit;

  private:
    // Takes the names of a time or a phase graph from the dialog; false when there are none.
    bool takeNames(GraphTab tab);
    bool drawChosen(GraphTab tab);
    void sensitivityAnalysis(GraphTab tab);
    // Reads the dialog's range and checks it; nothing (after a message) when it cannot run.
    std::optional<std::vector<double>> sensitivityRange();
    // The active graph window made to start afresh, or a new one; nullptr when the user kept
    // the active window's unsaved graph.
    tsimbitmapform* windowForGraph(int legendWidth);

    ui::MainFrame& frame_;
    std::unique_ptr<TGraphForm> GraphForm;
    QPointer<tsimbitmapform> lastWindow_;
};

}  // namespace tavo::graph
