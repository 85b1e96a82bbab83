#include "cli/diagram_input.h"

#include <iostream>

#include "cli/file_output.h"
#include "diagram/check.h"
#include "diagram/diagram_run.h"
#include "diagram/export.h"
#include "diagram/vec_file.h"
#include "session/session_run.h"
#include "ui/file_bridge.h"

namespace {

// The check's result window, as lines on standard error when the diagram has findings.
bool passesCheck(tavo::Diagram& d, const tavo::DiagramMessages& texts) {
    const tavo::CheckResult result = tavo::checkDiagram(d);
    d.SchemaGood = result.SchemaGood;
    if (result.SchemaGood) return true;
    for (const std::string& line : tavo::checkLines(result, texts)) std::cerr << line << '\n';
    return false;
}

}  // namespace

DiagramOutcome runDiagramFile(tavo::Session& session, const Options& options,
                              const QByteArray& bytes) {
    const tavo::DiagramMessages texts = tavo::diagramMessages(session.language);
    tavo::VecReadResult read = tavo::readVec(tavo::ui::byteSpan(bytes), session.decimalSeparator);
    if (!read.ok()) {
        session.reporter().showMessage(texts.LoiMoTep);
        return DiagramOutcome::Failed;
    }
    tavo::Diagram& diagram = *read.diagram;
    if (!passesCheck(diagram, texts)) return DiagramOutcome::Failed;

    // The run comes first, so that a refused run leaves no exported file behind.
    const tavo::TimeFrameTexts frame{*options.start, *options.end, *options.step};
    if (options.wantsResults()) {
        if (!tavo::runDiagram(session, diagram, frame)) return DiagramOutcome::Failed;
    }
    if (options.exportPtm) {
        const tavo::Bytes ptm = tavo::exportPtm(diagram, frame, session.decimalSeparator);
        if (!writeOutput(*options.exportPtm, std::string(ptm.begin(), ptm.end()),
                         tavo::isVietnamese(session.language)))
            return DiagramOutcome::Failed;
    }
    return options.wantsResults() ? DiagramOutcome::Ran : DiagramOutcome::Exported;
}
