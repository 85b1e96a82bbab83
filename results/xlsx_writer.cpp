#include "xlsx_writer.h"

#include <xlsxwriter.h>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace tavo::results {

namespace {
// libxlsxwriter writes only to a named file; the workbook is made in a scratch folder and
// then copied over the destination in one step.
bool makeWorkbook(const Table& table, const QByteArray& path, const RowCallback& onRow) {
    lxw_workbook* workbook = workbook_new(path.constData());
    if (!workbook) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    bool ok = sheet != nullptr;
    for (std::int32_t r = 0; ok && r < table.rowCount; ++r) {
        for (std::int32_t c = 0; ok && c < table.colCount; ++c) {
            const std::string& text = table.cell(c, r);
            if (text.empty()) continue;
            ok = worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                        text.c_str(), nullptr) == LXW_NO_ERROR;
        }
        if (onRow) onRow(r);
    }
    const lxw_error closed = workbook_close(workbook);
    return ok && closed == LXW_NO_ERROR;
}
}  // namespace

bool writeWorkbook(const Table& table, const QString& path, const RowCallback& onRow) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const QString made = scratch.filePath(QStringLiteral("book.xlsx"));
    if (!makeWorkbook(table, QFile::encodeName(made), onRow)) return false;
    QFile source(made);
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    QSaveFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() &&
           target.commit();
}

}  // namespace tavo::results
