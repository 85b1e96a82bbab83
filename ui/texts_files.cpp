#include "ui/texts_files.h"

#include "ui/text_table.h"

namespace tavo::ui {

void ThongBaoVEFiles(FileTexts& t, const QString& language) {
    static const TextRow<FileTexts> rows[] = {
        {&FileTexts::TepKhongTonTai, "không tìm thấy tệp", "file not found"},
        {&FileTexts::KhongPhaiTep, "đây không phải là một tệp", "not a file"},
        {&FileTexts::KhongCoQuyenDoc, "không có quyền đọc tệp", "no permission to read the file"},
        {&FileTexts::KhongPhaiTepLoaiNay, "không phải tệp thuộc loại này",
         "not a file of this kind"},
        {&FileTexts::TepHongTaiByte, "tệp bị hỏng tại byte %1", "the file is damaged at byte %1"},
    };
    fillTexts(t, language, rows);
}

}  // namespace tavo::ui
