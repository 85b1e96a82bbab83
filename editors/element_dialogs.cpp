#include "editors/element_dialogs.h"

#include "editors/tconstform.h"
#include "editors/tlistfunctionform.h"
#include "editors/tstateform.h"
#include "editors/tvarform.h"
#include "ui/frame_canvas_font.h"
#include "ui/prompts.h"

namespace tavo::editors {

ElementDialogs::ElementDialogs(ui::FrameCanvasFont& frame, QWidget* parent)
    : frame_(frame),
      state_(new TstateForm(frame, parent)),
      const_(new TConstForm(frame, parent)),
      listed_(new TListFunctionForm(frame, parent)),
      var_(new TVarForm(frame, parent)) {}

// A parent that went first has taken its dialogs with it.
ElementDialogs::~ElementDialogs() {
    delete var_.data();
    delete listed_.data();
    delete const_.data();
    delete state_.data();
}

int ElementDialogs::execState() {
    return frame_.prompts().execDialog(*state_);
}

int ElementDialogs::execVar() {
    return frame_.prompts().execDialog(*var_);
}

int ElementDialogs::execConst() {
    return frame_.prompts().execDialog(*const_);
}

int ElementDialogs::execListFunction() {
    return frame_.prompts().execDialog(*listed_);
}

}  // namespace tavo::editors
