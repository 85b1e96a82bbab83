/*
 * Shows a PointColumns as a two-row table whose cells can be typed into. PointGridModel owns the
 * points and maps model indexes to grid addresses, which are one higher in both directions because
 * the headers count as row 0 and column 0. A typed key first passes PointGrid's event filter,
 * which emits characterKey; then the cell editor takes it, and LiveEditDelegate commits the new
 * text through setData. A directly connected listener therefore still sees the points as they were
 * before the key.
 */
#include "editors/point_grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace tavo::editors {

namespace {

// The fixed row label of the time row, the same in both languages.
const QString kTimeLabel = QStringLiteral("Thời gian");

// A key that types into a cell; Backspace counts, as it changes the cell's text too.
bool isCharacterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Arrow and function keys carry no text, and shortcuts such as Ctrl+C are ruled out by their
    // modifier.
    if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = key->text().at(0);
    return c.isPrint() || c == u'\b';
}

// Every keystroke reaches the cell at once, so that a snapshot taken before the next
// keystroke holds the text as it stands.
class LiveEditDelegate : public QStyledItemDelegate {
  public:
    LiveEditDelegate(PointGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // While a cell is being edited its editor has the focus, so the grid must filter the
        // editor's events to see the keys.
        editor->installEventFilter(grid_);
        // commitData makes the view write the editor's text to the model while the editor stays
        // open. The cast is needed because createEditor is const and the signal is not.
        connect(editor, &QLineEdit::textEdited, this,
                [this, editor] { const_cast<LiveEditDelegate*>(this)->commitData(editor); });
        return editor;
    }

  private:
    PointGrid* grid_;
};

}  // namespace

void PointGridModel::setColumns(PointColumns columns) {
    // A reset makes the view forget its current cell and selection, which is why
    // PointGrid::setColumns notes the cell beforehand.
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void PointGridModel::setValueRowLabel(const QString& label) {
    valueRowLabel_ = label;
    emit headerDataChanged(Qt::Vertical, 1, 1);
}

int PointGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

int PointGridModel::columnCount(const QModelIndex& parent) const {
    // Uses count(), not colCount(): the label column is the vertical header, so three points give
    // three model columns but four grid columns.
    return parent.isValid() ? 0 : columns_.count();
}

QVariant PointGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return columns_.text(index.column() + 1, index.row() + 1);
}

bool PointGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    columns_.setText(index.column() + 1, index.row() + 1, value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags PointGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant PointGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Section 0 is the first point and shows 1.
    if (orientation == Qt::Horizontal) return section + 1;
    return section == 0 ? kTimeLabel : valueRowLabel_;
}

PointGrid::PointGrid(QWidget* parent) : QTableView(parent), model_(this) {
    setModel(&model_);
    setItemDelegate(new LiveEditDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    horizontalHeader()->setDefaultSectionSize(80);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(26);
    verticalHeader()->setMinimumWidth(100);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The grid filters its own events too, because the key that opens an editor arrives at the
    // grid itself.
    installEventFilter(this);
    // The corner cell shows the number of the label column and, being fixed, does not
    // select anything.
    corner_ = findChild<QAbstractButton*>();
    // findChild gives null when the view has no such button; the corner branch in eventFilter then
    // never applies.
    if (corner_) corner_->installEventFilter(this);
    setCurrentIndex(model_.index(0, 0));
}

QString PointGrid::cell(int col, int row) const {
    // Row 0 is tested first, so cell(0, 0) gives "0", the same text cornerEvent paints.
    if (row == 0) return QString::number(col);
    if (col == 0) return row == 1 ? kTimeLabel : model_.valueRowLabel();
    return model_.columns().text(col, row);
}

void PointGrid::setColumns(PointColumns columns) {
    // Must be read before the model is reset, as the reset clears it.
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int col = current.isValid() ? current.column() : 0;
    model_.setColumns(std::move(columns));
    // A current column that no longer exists falls back to the last point: from index 7 with five
    // points left, the cell moves to index 4.
    setCurrentIndex(model_.index(row, std::min(col, model_.columnCount() - 1)));
}

QPoint PointGrid::selectionTopLeft() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        const QModelIndex current = currentIndex();
        if (!current.isValid()) return {1, 1};
        return {current.column() + 1, current.row() + 1};
    }
    // selectedIndexes() promises no order, so the corner is found by taking minimums. Model
    // columns 2 to 4 in row 1 give (3, 2).
    int left = selected.first().column();
    int top = selected.first().row();
    for (const QModelIndex& index : selected) {
        left = std::min(left, index.column());
        top = std::min(top, index.row());
    }
    return {left + 1, top + 1};
}

void PointGrid::selectCell(int col, int row) {
    setCurrentIndex(model_.index(row - 1, col - 1));
}

bool PointGrid::cornerEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Returning true keeps the click from the button, which would otherwise select every
            // cell.
            return true;
        case QEvent::Paint: {
            QStyleOptionHeader option;
            option.initFrom(corner_);
            option.rect = corner_->rect();
            option.position = QStyleOptionHeader::OnlyOneSection;
            option.text = QStringLiteral("0");
            option.textAlignment = Qt::AlignCenter;
            QPainter painter(corner_);
            corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
            return true;
        }
        default:
            return false;
    }
}

bool PointGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && cornerEvent(event)) return true;
    // The signal only announces the key; the event goes on to the base class and still does its
    // work.
    if (isCharacterKey(event)) emit characterKey();
    return QTableView::eventFilter(watched, event);
}

}  // namespace tavo::editors
