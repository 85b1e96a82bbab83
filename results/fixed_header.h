#pragma once
// A grid header that draws the fixed cells of a table window: the horizontal header stacks
// the fixed rows above each column, the vertical header the fixed columns beside each
// row. Being headers, they stay in view when the grid scrolls and let the user drag
// column widths and row heights.
#include <QHeaderView>
#include <vector>

namespace tavo::results {

class CellModel;

// Draws one fixed cell: header background, grid line, text in the widget's font.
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

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    const CellModel* cells() const;
    std::vector<int> spans_;
};

}  // namespace tavo::results
