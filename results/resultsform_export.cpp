// Exporting the table window as rich text and as a workbook.
#include <QFontInfo>
#include <QSaveFile>

#include "cell_model.h"
#include "file_names.h"
#include "mainframe.h"
#include "prompts.h"
#include "results_grid.h"
#include "resultsform.h"
#include "rtf_writer.h"
#include "texts.h"
#include "xlsx_writer.h"

namespace tavo::results {

namespace {
RtfFont rtfFontOf(const QFont& font) {
    const QFontInfo info(font);
    return {info.family().toStdString(), std::max(2, qRound(info.pointSizeF() * 2))};
}

bool writeWhole(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size()) &&
           file.commit();
}
}  // namespace

void TResultsForm::exporttotextfile() {
    const ui::ResultsTexts& texts = frame_.texts().results;
    const QString chosen = askFileName(texts.SaveDialog1titleLuDangTXT,
                                       ui::changeFileExt(PathName, QStringLiteral(".rtf")), 2);
    if (chosen.isEmpty()) {
        endWork();
        return;
    }
    const QString name = ui::changeFileExt(chosen, QStringLiteral(".rtf"));
    if (ui::canOpenForReading(name) && !frame_.prompts().overwrite(name)) return;
    beginWork(texts.SimFormStatusBar1Panels3XuatraTXT);
    const std::string rtf = tableToRtf(StringGrid1->cells().table(), rtfFontOf(StringGrid1->font()),
                                       [this](std::int32_t) { yieldToInterface(); });
    if (writeWhole(name, rtf)) {
        frame_.progress();
    } else {
        frame_.prompts().message(texts.LoiLuuVaoTepVanBan);
    }
    endWork();
}

void TResultsForm::exporttoexel() {
    const ui::ResultsTexts& texts = frame_.texts().results;
    const QString chosen = askFileName(texts.SaveDialog1titleLuDangexcel,
                                       ui::changeFileExt(PathName, QStringLiteral(".xls")), 3);
    if (chosen.isEmpty()) return;
    const QString name = ui::changeFileExt(chosen, QStringLiteral(".xls"));
    beginWork(texts.SimFormStatusBar1Panels3Xuatraexcel);
    if (!writeWorkbook(StringGrid1->cells().table(), name,
                       [this](std::int32_t) { yieldToInterface(); })) {
        frame_.prompts().message(texts.LoiLuuVaoTepExcel);
    }
    frame_.progress();
    endWork();
}

}  // namespace tavo::results
