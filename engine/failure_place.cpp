#include "engine/failure_place.h"

#include "engine/numbers.h"
#include "engine/text_utils.h"

namespace tavo {

FailurePlace linePlace(std::size_t index, std::string_view text) {
    FailurePlace place;
    place.line = index + 1;
    place.lineText = utf16Length(text) > kPlaceLineLength ? takeUnits(text, kPlaceLineLength)
                                                          : std::string(text);
    return place;
}

std::string describePlace(const FailurePlace& place, const SimunitTerms& terms,
                          std::string_view decimalSeparator) {
    if (place.line > 0)
        return terms.placeLine + " " + std::to_string(place.line) + ": " + place.lineText;
    if (place.element.empty()) return {};
    std::string text = terms.placeElement + " " + place.element + " = " + place.formula;
    if (place.atStep) {
        text += "; " + terms.placeStep + " " + std::to_string(place.step) + ", " + terms.placeTime +
                " " + formatGeneral15(place.time, decimalSeparator);
    }
    return text;
}

}  // namespace tavo
