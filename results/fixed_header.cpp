#include "fixed_header.h"

#include <QPainter>
#include <numeric>

#include "cell_model.h"

namespace tavo::results {

void paintFixedCell(QPainter& painter, const QRect& rect, const QString& text,
                    const QWidget& widget) {
    const QPalette& palette = widget.palette();
    painter.fillRect(rect, palette.button());
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(palette.color(QPalette::Text));
    painter.setFont(widget.font());
    painter.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

FixedHeader::FixedHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(4);
}

void FixedHeader::setSpans(std::vector<int> spans) {
    spans_ = std::move(spans);
    updateGeometry();
    emit geometriesChanged();
    viewport()->update();
}

int FixedHeader::depth() const {
    return std::accumulate(spans_.begin(), spans_.end(), 0);
}

QSize FixedHeader::sizeHint() const {
    return orientation() == Qt::Horizontal ? QSize(length(), depth()) : QSize(depth(), length());
}

const CellModel* FixedHeader::cells() const {
    return qobject_cast<const CellModel*>(model());
}

void FixedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const CellModel* model = cells();
    if (!model) return;
    const bool across = orientation() == Qt::Horizontal;
    const auto count = std::min<std::size_t>(
        spans_.size(), static_cast<std::size_t>(across ? model->fixedRows() : model->fixedCols()));
    int offset = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto fixed = static_cast<std::int32_t>(k);
        const std::int32_t col = across ? logicalIndex + model->fixedCols() : fixed;
        const std::int32_t row = across ? fixed : logicalIndex + model->fixedRows();
        const QRect cell = across
                               ? QRect(rect.left(), rect.top() + offset, rect.width(), spans_[k])
                               : QRect(rect.left() + offset, rect.top(), spans_[k], rect.height());
        paintFixedCell(*painter, cell, QString::fromStdString(model->cell(col, row)), *this);
        offset += spans_[k];
    }
}

}  // namespace tavo::results
