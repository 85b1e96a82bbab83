#pragma once
// A grid header that draws the fixed cells of a table window: the horizontal header stacks
// the fixed rows above each column, the vertical header the fixed columns beside each
// row. Being headers, they stay in view when the grid scrolls and let the user drag
// column widths and row heights; the borders between the fixed rows (or columns) across
// the header's depth can be dragged too.
#include <QHeaderView>
#include <vector>

namespace tavo::results {

class CellModel;

// Grid lines are two pixels wide, drawn inside each cell's right and bottom edges.
inline constexpr int kGridLineWidth = 2;
void paintGridLines(QPainter& painter, const QRect& rect, const QColor& color);

// Draws one fixed cell: header background, grid lines, text in the widget's font.
void paintFixedCell(QPainter& painter, const QRect& rect, const QString& text,
                    const QWidget& widget);

class FixedHeader : public QHeaderView {
    Q_OBJECT
  public:
    FixedHeader(Qt::Orientation orientation, QWidget* parent);

    // The heights of the fixed rows (horizontal header) or the widths of the fixed
    // columns (vertical header), stacked across the header's depth.
    const std::vector<int>& spans() const { return spans_; }
    void setSpans(std::vector<int> spans);
    int depth() const;

    QSize sizeHint() const override;

  signals:
    // The user dragged the border after a fixed row (or column) to a new size.
    void spanResized(int index);
    // A double click on the border after fixed row (or column) `index`.
    void spanHandleDoubleClicked(int index);

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    const CellModel* cells() const;
    // The position across the header's depth: y for the top header, x for the left one.
    int depthPosition(const QPoint& point) const;
    // The fixed row (or column) whose far border lies under the point, or -1.
    int spanBorderAt(const QPoint& point) const;
    int spanStart(int index) const;

    std::vector<int> spans_;
    int resizing_ = -1;
};

}  // namespace tavo::results
