#include "workbook/workbook.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/numbers.h"

namespace tavo {

namespace {

// libxlsxwriter writes only to a named file: a private scratch file, removed afterwards.
class ScratchFile {
  public:
    ScratchFile() {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error) return;
        std::string name = (folder / "tavo-workbook-XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0) return;
        ::close(fd);
        path_ = name;
    }
    ~ScratchFile() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

lxw_error writeCell(lxw_worksheet* sheet, std::int32_t col, std::int32_t row,
                    const std::string& text, std::string_view decimalSeparator) {
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(col);
    const std::optional<double> number = parseUserDecimal(text, decimalSeparator);
    if (number && std::isfinite(*number))
        return worksheet_write_number(sheet, r, c, *number, nullptr);
    return worksheet_write_string(sheet, r, c, text.c_str(), nullptr);
}

bool makeWorkbook(std::int32_t rowCount, std::int32_t colCount, const CellReader& cell,
                  const std::string& path, std::string_view decimalSeparator,
                  const RowCallback& onRow) {
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    bool ok = sheet != nullptr;
    std::string text;
    for (std::int32_t r = 0; ok && r < rowCount; ++r) {
        for (std::int32_t c = 0; ok && c < colCount; ++c) {
            text.clear();
            cell(text, c, r);
            if (!text.empty()) ok = writeCell(sheet, c, r, text, decimalSeparator) == LXW_NO_ERROR;
        }
        if (onRow) onRow(r);
    }
    const lxw_error closed = workbook_close(workbook);
    return ok && closed == LXW_NO_ERROR;
}

}  // namespace

std::optional<Bytes> workbookBytes(const Table& table, std::string_view decimalSeparator,
                                   const RowCallback& onRow) {
    const CellReader cell = [&table](std::string& text, std::int32_t col, std::int32_t row) {
        text = table.cell(col, row);
    };
    return workbookBytes(table.rowCount, table.colCount, cell, decimalSeparator, onRow);
}

std::optional<Bytes> workbookBytes(std::int32_t rowCount, std::int32_t colCount,
                                   const CellReader& cell, std::string_view decimalSeparator,
                                   const RowCallback& onRow) {
    const ScratchFile scratch;
    if (scratch.path().empty()) return std::nullopt;
    if (!makeWorkbook(rowCount, colCount, cell, scratch.path(), decimalSeparator, onRow))
        return std::nullopt;
    std::ifstream in(scratch.path(), std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace tavo
