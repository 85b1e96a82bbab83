#include "graph/window_rules.h"

#include "ui/document_types.h"
#include "ui/file_names.h"

namespace tavo::graph {

namespace {

const QString kGraphExtension = QStringLiteral(".stm");
const QString kBitmapExtension = QStringLiteral(".bmp");
const QString kPngExtension = QStringLiteral(".png");

QString lowerExtension(const QString& name) {
    return ui::lowerAscii(ui::fileExtension(name));
}

QString pictureExtension(const QString& extension, int filterIndex) {
    if (extension == kPngExtension) return kPngExtension;
    if (extension == kBitmapExtension) return kBitmapExtension;
    return filterIndex == SaveFilterPng ? kPngExtension : kBitmapExtension;
}

bool nothingUnderWay(const PictureState& s) {
    return !s.sensisimulating && !s.painting && !s.paintpause && !s.sensipause;
}

PictureHint drawingHint(bool paintpause, bool painting) {
    if (paintpause) return PictureHint::ContinueDrawing;
    return painting ? PictureHint::StopDrawing : PictureHint::Hidden;
}

PictureHint simulationHint(bool sensipause) {
    return sensipause ? PictureHint::ContinueSimulation : PictureHint::StopSimulation;
}

}  // namespace

ui::ToolbarKeys activationKeyList(bool canRedraw, bool saved, bool empty) {
    if (!canRedraw) return {.save = !saved, .copy = true, .paste = true};
    return {.save = !saved && !empty, .copy = !empty, .paste = true, .sizes = true};
}

QString settledSaveName(const QString& name, int filterIndex, bool canRedraw) {
    const QString extension = lowerExtension(name);
    if (!canRedraw) return ui::changeFileExt(name, pictureExtension(extension, filterIndex));
    const bool pictureType = filterIndex == SaveFilterBitmap || filterIndex == SaveFilterPng;
    const bool picture = extension == kBitmapExtension || extension == kPngExtension ||
                         (pictureType && extension != kGraphExtension);
    return ui::changeFileExt(name,
                             picture ? pictureExtension(extension, filterIndex) : kGraphExtension);
}

bool isGraphFileName(const QString& name) {
    return ui::holds(name, FileContent::Graph);
}

bool isPngFileName(const QString& name) {
    return ui::holds(name, FileContent::Png);
}

PictureClick pictureClick(const PictureState& state) {
    PictureClick click;
    if (nothingUnderWay(state)) return click;
    if (!state.sensisimulating || state.paintpause) {
        click.togglePaintpause = true;
        const bool paused = !state.paintpause;
        click.hint = state.sensisimulating ? simulationHint(state.sensipause)
                                           : drawingHint(paused, state.painting);
        return click;
    }
    click.toggleSensipause = true;
    click.hint = simulationHint(!state.sensipause);
    return click;
}

PictureHint pictureHover(const PictureState& state) {
    if (nothingUnderWay(state)) return PictureHint::Hidden;
    if (!state.sensisimulating) return drawingHint(state.paintpause, state.painting);
    return simulationHint(state.sensipause);
}

}  // namespace tavo::graph
