#include "ui/save_road.h"

#include "ui/file_folders.h"
#include "ui/file_names.h"
#include "ui/frame_session.h"

namespace tavo::ui {

std::optional<FileChoice> askSaveName(FrameSession& frame, const SaveDialog& dialog) {
    FileDialogOptions options;
    options.title = dialog.title;
    options.fileName = dialog.fileName;
    options.filters = dialog.filters;
    options.filterIndex = dialog.filterIndex;
    options.directory = documentFolder(dialog.documentPath);
    options.kind = dialog.kind;
    std::optional<FileChoice> choice = frame.prompts().saveFileName(options);
    if (choice && choice->path.isEmpty()) return std::nullopt;
    return choice;
}

bool mayReplace(FrameSession& frame, const QString& name) {
    return !canOpenForReading(name) || frame.prompts().overwrite(name);
}

bool writeUnderName(QString& windowName, const QString& name, const std::function<bool()>& write) {
    const QString former = windowName;
    windowName = name;
    if (write()) return true;
    windowName = former;
    return false;
}

}  // namespace tavo::ui
