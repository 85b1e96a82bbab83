#include "cli/sweep_texts.h"

SweepTexts sweepTexts(bool vietnamese) {
    SweepTexts t;
    if (vietnamese) {
        t.notASweep = "--sweep cần dạng TÊN=NHỎ_NHẤT:LỚN_NHẤT:BƯỚC: ";
        t.notANumber = "'%1' không phải là một số thực hợp lệ";
        t.stepNotPositive = "Bước nhảy phải lớn hơn 0: ";
        t.tooManyRuns =
            "Khảo sát sẽ cần hơn 10.000.000 lần chạy mô hình: hãy chọn bước nhảy lớn hơn hoặc "
            "khoảng giá trị hẹp hơn!";
        t.notSweepable = "Không phải hằng số hay biến trạng thái của mô hình: ";
        t.sweptTwice = "Một tên chỉ được khảo sát một lần: ";
        t.run = "lần chạy ";
        t.notEnoughMemory = "Không đủ bộ nhớ cho khảo sát!";
        t.cannotReadPart = "Không đọc được tệp: ";
        t.notAPart = "Không phải một phần của khảo sát (tavo-run --shard): ";
        t.otherHeader = "Dòng tiêu đề khác với phần đầu tiên: ";
        t.otherSweep = "Phần của một khảo sát khác (số lần chạy khác): ";
        t.missingRuns = "Thiếu các lần chạy: ";
        t.repeatedRuns = "Các lần chạy bị lặp: ";
        t.rowOutOfPlace = "Dòng của một lần chạy nằm ngoài phần của nó: ";
        t.tooManyToDraw = "Quá nhiều lần chạy để vẽ trên một đồ thị!";
        t.varied = "Thay đổi: ";
    } else {
        t.notASweep = "--sweep wants NAME=MIN:MAX:STEP: ";
        t.notANumber = "'%1' is not a valid floating point value";
        t.stepNotPositive = "The step must be greater than 0: ";
        t.tooManyRuns =
            "The sweep would need more than 10,000,000 runs of the model: choose a larger step "
            "or a narrower range!";
        t.notSweepable = "Not a constant or a state of the model: ";
        t.sweptTwice = "A name can be swept only once: ";
        t.run = "run ";
        t.notEnoughMemory = "Not enough memory for the sweep!";
        t.cannotReadPart = "Cannot read the file: ";
        t.notAPart = "Not a part of a sweep (tavo-run --shard): ";
        t.otherHeader = "The header differs from that of the first part: ";
        t.otherSweep = "A part of another sweep (another number of runs): ";
        t.missingRuns = "Runs missing: ";
        t.repeatedRuns = "Runs repeated: ";
        t.rowOutOfPlace = "A run's row lies outside its part: ";
        t.tooManyToDraw = "Too many runs to draw on one graph!";
        t.varied = "Varied: ";
    }
    return t;
}
