#include "diagram/elements.h"

namespace tavo {

ElementKind kindOf(std::string_view VarKind) {
    if (VarKind == kStateKind) return ElementKind::State;
    if (VarKind == kVarKind) return ElementKind::Intermediate;
    if (VarKind == kListedKind) return ElementKind::Listed;
    if (VarKind == kConstKind) return ElementKind::Constant;
    return ElementKind::Unknown;
}

}  // namespace tavo
