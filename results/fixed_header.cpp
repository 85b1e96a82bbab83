#include "results/fixed_header.h"

#include <QMouseEvent>
#include <QPainter>
#include <numeric>

#include "results/cell_model.h"

namespace tavo::results {

namespace {
constexpr int kMinimumSpan = 4;
// How near a border the pointer must be to grab it.
constexpr int kGrabDistance = 3;
}  // namespace

void paintFixedCell(QPainter& painter, const QRect& rect, const QString& text,
                    const QWidget& widget) {
    const QPalette& palette = widget.palette();
    painter.fillRect(rect, palette.button());
    paintGridLines(painter, rect, palette.color(QPalette::Mid));
    painter.setPen(palette.color(QPalette::Text));
    painter.setFont(widget.font());
    painter.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void paintGridLines(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.fillRect(
        QRect(rect.right() - kGridLineWidth + 1, rect.top(), kGridLineWidth, rect.height()), color);
    painter.fillRect(
        QRect(rect.left(), rect.bottom() - kGridLineWidth + 1, rect.width(), kGridLineWidth),
        color);
}

FixedHeader::FixedHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(kMinimumSpan);
    setMouseTracking(true);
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

namespace tavo::results {

int FixedHeader::depthPosition(const QPoint& point) const {
    return orientation() == Qt::Horizontal ? point.y() : point.x();
}

int FixedHeader::spanStart(int index) const {
    return std::accumulate(spans_.begin(), spans_.begin() + index, 0);
}

int FixedHeader::spanBorderAt(const QPoint& point) const {
    const int depthAt = depthPosition(point);
    int border = 0;
    for (std::size_t k = 0; k < spans_.size(); ++k) {
        border += spans_[k];
        if (std::abs(depthAt - border) <= kGrabDistance) return static_cast<int>(k);
    }
    return -1;
}

void FixedHeader::mousePressEvent(QMouseEvent* event) {
    const int border =
        event->button() == Qt::LeftButton ? spanBorderAt(event->position().toPoint()) : -1;
    if (border < 0) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    resizing_ = border;
    event->accept();
}

void FixedHeader::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (resizing_ >= 0) {
        std::vector<int> spans = spans_;
        spans[static_cast<std::size_t>(resizing_)] =
            std::max(kMinimumSpan, depthPosition(point) - spanStart(resizing_));
        setSpans(std::move(spans));
        emit spanResized(resizing_);
        event->accept();
        return;
    }
    if (event->buttons() == Qt::NoButton && spanBorderAt(point) >= 0) {
        // On the header itself, where the header keeps its own resize cursor and takes it
        // away again once the pointer leaves a border.
        setCursor(orientation() == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void FixedHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (resizing_ >= 0) {
        resizing_ = -1;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void FixedHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const int border = spanBorderAt(event->position().toPoint());
    if (border < 0) {
        QHeaderView::mouseDoubleClickEvent(event);
        return;
    }
    emit spanHandleDoubleClicked(border);
    event->accept();
}

}  // namespace tavo::results
