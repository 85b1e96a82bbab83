#include "diagram/time_frame.h"

#include <optional>

#include "engine/model.h"
#include "engine/numbers.h"

namespace tavo {

TimeFrame checkTimeFrame(const TimeFrameTexts& texts, std::string_view decimalSeparator) {
    TimeFrame frame;
    double* const targets[] = {&frame.starttime, &frame.endtime, &frame.timestep};
    const std::string* const sources[] = {&texts.StartT, &texts.EndT, &texts.StepT};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> value = parseUserDecimal(*sources[i], decimalSeparator);
        if (!value) return {DiagramRunFault::TimeNotANumber};
        *targets[i] = *value;
    }
    if (frame.timestep == 0) return {DiagramRunFault::StepIsZero};
    if (frame.starttime > frame.endtime) return {DiagramRunFault::Backward};
    if (frame.starttime < 0 || frame.endtime < 0 || frame.timestep < 0)
        return {DiagramRunFault::NegativeTime};
    const GridSize grid = computeNtime(frame.starttime, frame.endtime, frame.timestep);
    if (grid.error != GridError::None) return {DiagramRunFault::TimeFrameTooLarge};
    frame.ntime = grid.ntime;
    return frame;
}

}  // namespace tavo
