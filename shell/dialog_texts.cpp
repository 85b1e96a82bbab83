#include "shell/dialog_texts.h"

#include "ui/text_table.h"

namespace tavo::shell {

namespace {

const ui::TextRow<DialogTexts> kRows[] = {
    {&DialogTexts::Yes, "Có", "Yes"},
    {&DialogTexts::No, "Không", "No"},
    {&DialogTexts::Cancel, "Thôi bỏ", "Cancel"},
    {&DialogTexts::busy, "Chương trình đang bận!", "The program is busy!"},
    {&DialogTexts::wait, "Chờ", "Wait"},
    {&DialogTexts::exitLosingData, "Ra khỏi chương trình (các dữ liệu chưa lưu sẽ mất)",
     "Exit (unsaved data will be lost!)"},
    {&DialogTexts::saveFile, "Lưu tệp?", "Save file?"},
    {&DialogTexts::fileExists, "Đã có tệp:", "File exists:"},
    {&DialogTexts::overwrite, "Ghi chèn?", "Overwrite?"},
    {&DialogTexts::sysInfoTitle, "THÔNG TIN VỀ MÁY", "SYSTEM INFORMATION"},
    {&DialogTexts::close, "Đóng lại", "Close"},
    {&DialogTexts::defineFiles, "Xác định tệp", "Define files"},
    {&DialogTexts::readModelFrom, "Đọc mô hình từ tệp", "Read model from"},
    {&DialogTexts::search, "Tìm", "Search"},
    {&DialogTexts::saveResultsTo, "Ghi kết quả vào:", "Save results to:"},
    {&DialogTexts::resultsFile, "Kết quả.tbl", "Results.tbl"},
    {&DialogTexts::saveResults, "Lưu kết quả", "Save results"},
    {&DialogTexts::execute, "Thực hiện", "Excecute"},
    {&DialogTexts::chooseModelFile, "Chọn tệp mô hình dạng văn bản",
     "Choose the plain text model file"},
    {&DialogTexts::defineResultsFile, "Xác định tệp lưu kết quả",
     "Define file to save the results"},
};

}  // namespace

DialogTexts dialogTexts(bool vietnamese) {
    DialogTexts texts;
    ui::fillTexts(texts, vietnamese, kRows);
    return texts;
}

}  // namespace tavo::shell
