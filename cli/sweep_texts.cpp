// The texts of tavo-run's sweeps and merges: {field, Vietnamese, English}.
#include "cli/sweep_texts.h"

#include "engine/text_table.h"

namespace {

const tavo::TextRow<SweepTexts> kRows[] = {
    {&SweepTexts::notASweep,
     "--sweep cần dạng TÊN=NHỎ_NHẤT:LỚN_NHẤT:BƯỚC: ", "--sweep wants NAME=MIN:MAX:STEP: "},
    {&SweepTexts::notANumber, "'%1' không phải là một số thực hợp lệ",
     "'%1' is not a valid floating point value"},
    {&SweepTexts::stepNotPositive,
     "Bước nhảy phải lớn hơn 0: ", "The step must be greater than 0: "},
    {&SweepTexts::tooManyRuns,
     "Khảo sát sẽ cần hơn 10.000.000 lần chạy mô hình: hãy chọn bước nhảy lớn hơn hoặc "
     "khoảng giá trị hẹp hơn!",
     "The sweep would need more than 10,000,000 runs of the model: choose a larger step "
     "or a narrower range!"},
    {&SweepTexts::notSweepable, "Không phải hằng số hay biến trạng thái của mô hình: ",
     "Not a constant or a state of the model: "},
    {&SweepTexts::sweptTwice,
     "Một tên chỉ được khảo sát một lần: ", "A name can be swept only once: "},
    {&SweepTexts::run, "lần chạy ", "run "},
    {&SweepTexts::notEnoughMemory, "Không đủ bộ nhớ cho khảo sát!",
     "Not enough memory for the sweep!"},
    {&SweepTexts::cannotReadPart, "Không đọc được tệp: ", "Cannot read the file: "},
    {&SweepTexts::notAPart, "Không phải một phần của khảo sát (tavo-run --shard): ",
     "Not a part of a sweep (tavo-run --shard): "},
    {&SweepTexts::otherHeader,
     "Dòng tiêu đề khác với phần đầu tiên: ", "The header differs from that of the first part: "},
    {&SweepTexts::otherSweep, "Phần của một khảo sát khác (số lần chạy khác): ",
     "A part of another sweep (another number of runs): "},
    {&SweepTexts::missingRuns, "Thiếu các lần chạy: ", "Runs missing: "},
    {&SweepTexts::repeatedRuns, "Các lần chạy bị lặp: ", "Runs repeated: "},
    {&SweepTexts::rowOutOfPlace,
     "Dòng của một lần chạy nằm ngoài phần của nó: ", "A run's row lies outside its part: "},
    {&SweepTexts::tooManyToDraw, "Quá nhiều lần chạy để vẽ trên một đồ thị!",
     "Too many runs to draw on one graph!"},
    {&SweepTexts::varied, "Thay đổi: ", "Varied: "},
};

}  // namespace

SweepTexts sweepTexts(bool vietnamese) {
    SweepTexts t;
    tavo::fillTexts(t, vietnamese ? tavo::Language::Vietnamese : tavo::Language::English, kRows);
    return t;
}
