#include "editors/columns_paste.h"

#include <QStringList>

namespace tavo::editors {

namespace {

constexpr QChar kTab = u'\t';
constexpr QChar kCr = u'\r';

QString firstLine(const QString& text) {
    const qsizetype cr = text.indexOf(kCr);
    return cr < 0 ? text : text.left(cr);
}

// The text after the first CR and the character that follows it, up to the next CR.
QString secondLine(const QString& text) {
    const qsizetype cr = text.indexOf(kCr);
    if (cr < 0) return {};
    return firstLine(text.mid(cr + 2));
}

void writeRow(PointColumns& grid, const QString& line, int left, int row) {
    int col = left;
    for (const QString& piece : line.split(kTab)) {
        if (col >= grid.colCount()) break;
        grid.setText(col++, row, piece);
    }
}

}  // namespace

int firstLineCells(const QString& text) {
    return static_cast<int>(firstLine(text).count(kTab)) + 1;
}

bool pasteAsksToGrow(int top, int colCount, int left, int cells) {
    return top == 1 && colCount - left < cells;
}

void plainPaste(PointColumns& grid, const QString& text, int left, int top) {
    writeRow(grid, firstLine(text), left, top);
    const QString second = secondLine(text);
    if (top == 1 && !second.isEmpty()) writeRow(grid, second, left, 2);
}

void growingPaste(PointColumns& grid, const QString& text, int left, int top) {
    int col = left;
    int row = top;
    QString piece;
    const auto put = [&] {
        if (col < grid.colCount()) grid.setText(col, row, piece);
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kTab) {
            put();
            if (++col >= grid.colCount()) return;
        } else if (c == kCr) {
            put();
            col = left;
            ++i;
            if (++row > 2) return;
        } else {
            piece += c;
        }
    }
    put();
}

}  // namespace tavo::editors
