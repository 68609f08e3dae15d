/*
 * Shows a flat model as a grid of equal-height rows under a horizontal header, painting only the
 * rows that meet the damaged area, so a model of millions of rows costs little. The vertical
 * scroll bar's value is the index of the top row, not a pixel offset. Every row position, hit
 * test, selection region and paint is worked out from TopRow and RowHeight, and every column
 * position from the header, which follows the horizontal bar. updateGeometries sets both bar
 * ranges from the row count and header length. The constructor, setModel, changeEvent and
 * rowsInserted call it again whenever rows, fonts, style or sections change.
 */
#include "app/OwnerDataListView.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Keeps a far-away row's pixel position inside the range that rectangles can hold.
int ClampedPixels(int64_t pixels)
{
    // The limit is 2^24 = 16,777,216 pixels. For example, row 200,000,000 with 20-pixel rows and
    // top row 0 is 4e9 pixels, which would overflow int; it becomes 16,777,216, still far below
    // the viewport.
    return static_cast<int>(std::clamp<int64_t>(pixels, -(int64_t(1) << 24), int64_t(1) << 24));
}

} // namespace

TOwnerDataListView::TOwnerDataListView(QWidget* parent)
    : QAbstractItemView(parent), header(new QHeaderView(Qt::Horizontal, this))
{
    header->setSectionsClickable(false);
    // Sideways scrolling moves by pixels through the header offset. Vertical scrolling moves by
    // whole rows, which is what lets the vertical bar's value be the top row.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    // A resized column changes the header length, and so the horizontal range and every painted
    // cell position.
    connect(header, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    // A changed column count changes the header length, and so the horizontal range.
    connect(header, &QHeaderView::sectionCountChanged, this, [this] { updateGeometries(); });
}

void TOwnerDataListView::setModel(QAbstractItemModel* newModel)
{
    // Removes the relayout connections made below for the old model, together with any other
    // signal from it to this view.
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QAbstractItemView::setModel(newModel);
    header->setModel(newModel);
    // With no model, nothing is connected and the header is left empty.
    if (!newModel)
        return;
    // Removals, resets and layout changes alter the rows, so the bar range is recomputed and the
    // whole viewport repainted. Insertions go through the rowsInserted override instead.
    const auto relayout = [this] {
        updateGeometries();
        viewport()->update();
    };
    connect(newModel, &QAbstractItemModel::rowsRemoved, this, relayout);
    connect(newModel, &QAbstractItemModel::modelReset, this, relayout);
    connect(newModel, &QAbstractItemModel::layoutChanged, this, relayout);
    updateGeometries();
}

int TOwnerDataListView::columnWidth(int column) const
{
    return header->sectionSize(column);
}

void TOwnerDataListView::setColumnWidth(int column, int width)
{
    header->resizeSection(column, width);
}

int TOwnerDataListView::RowHeight() const
{
    // Zero means not yet measured. changeEvent sets it back to zero after a font or style change,
    // so the next call measures again.
    if (rowHeight == 0) {
        // The height that a table's row header gives its rows: the text with its margins, and
        // no less than the style's least header section.
        const QHeaderView rows(Qt::Vertical, const_cast<TOwnerDataListView*>(this));
        // For example, a font 15 pixels high gives 19, unless the style's least section is larger.
        rowHeight = std::max(fontMetrics().height() + 4, rows.minimumSectionSize());
    }
    return rowHeight;
}

void TOwnerDataListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        rowHeight = 0;
        // A new row height changes how many rows fit, so the vertical range and page step must be
        // recomputed.
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

int TOwnerDataListView::TopRow() const
{
    // Because vertical scrolling is per item, this value is the index of the first row shown.
    return verticalScrollBar()->value();
}

int TOwnerDataListView::VisibleRows() const
{
    // Only whole rows count, and the result is at least 1, so page steps and ranges never use
    // zero. For example, 200 pixels of 19-pixel rows gives 10.
    return std::max(1, viewport()->height() / RowHeight());
}

int TOwnerDataListView::RowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int TOwnerDataListView::ColumnCount() const
{
    return model() ? model()->columnCount(rootIndex()) : 0;
}

int TOwnerDataListView::RowAtY(int y) const
{
    const int h = RowHeight();
    // Rounds toward minus infinity, so a point above the viewport maps to a row before TopRow.
    // With h = 20, y = 19 gives 0, y = -1 and y = -20 give -1, and y = -21 gives -2.
    const int rows = y >= 0 ? y / h : -((-y + h - 1) / h);
    // The sum is taken in 64 bits and clamped, so a far offset cannot wrap around.
    return static_cast<int>(std::clamp<int64_t>(int64_t(TopRow()) + rows, INT_MIN, INT_MAX));
}

QRect TOwnerDataListView::visualRect(const QModelIndex& index) const
{
    // Only indexes of this view's own model directly under the root have a rectangle; anything
    // else gets an empty one.
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex())
        return {};
    const int h = RowHeight();
    // x comes from the header, already shifted by the horizontal scroll. y is the row's distance
    // from the top row, negative above the viewport.
    return QRect(header->sectionViewportPosition(index.column()),
                 ClampedPixels((int64_t(index.row()) - TopRow()) * h), header->sectionSize(index.column()), h);
}

void TOwnerDataListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model())
        return;
    const int row = index.row();
    const int visible = VisibleRows();
    int top = TopRow();
    switch (hint) {
    case EnsureVisible:
        // Moves the top only as far as needed. With top 100 and 10 visible rows, row 95 makes top
        // 95, row 115 makes top 106, and rows 100-109 leave it.
        if (row < top)
            top = row;
        else if (row >= top + visible)
            top = row - visible + 1;
        break;
    case PositionAtTop: top = row; break;
    case PositionAtBottom: top = row - visible + 1; break;
    case PositionAtCenter: top = row - visible / 2; break;
    }
    // The bar limits a negative or too-large top to its range of 0 to rows minus visible.
    verticalScrollBar()->setValue(top);

    // Sideways as little as shows the column, its left edge first.
    const int x = header->sectionViewportPosition(index.column());
    const int width = header->sectionSize(index.column());
    QScrollBar* bar = horizontalScrollBar();
    // Scrolls left by the part hidden on the left, or right by the overflow but never past the
    // column's left edge. With x 300, width 200 and viewport 400 it scrolls 100; with width 600 it
    // scrolls 300.
    if (x < 0)
        bar->setValue(bar->value() + x);
    else if (x + width > viewport()->width())
        bar->setValue(bar->value() + std::min(x, x + width - viewport()->width()));
}

QModelIndex TOwnerDataListView::indexAt(const QPoint& point) const
{
    const int row = RowAtY(point.y());
    const int column = header->logicalIndexAt(point.x());
    // A point above row 0, below the last row or beside every column maps to no index.
    if (row < 0 || row >= RowCount() || column < 0)
        return {};
    return model()->index(row, column, rootIndex());
}

QModelIndex TOwnerDataListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = RowCount();
    const int columns = ColumnCount();
    // An empty model has no cell to move to.
    if (rows == 0 || columns == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current index, any key lands on the first cell.
    if (!current.isValid())
        return model()->index(0, 0, rootIndex());
    // The row is kept in 64 bits so that row plus a page near INT_MAX cannot overflow before the
    // clamp.
    int64_t row = current.row();
    int column = current.column();
    const int page = VisibleRows();
    switch (action) {
    case MoveUp: --row; break;
    case MoveDown: ++row; break;
    case MovePageUp: row -= page; break;
    case MovePageDown: row += page; break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = rows - 1; break;
    case MoveLeft:
    case MovePrevious: --column; break;
    case MoveRight:
    case MoveNext: ++column; break;
    }
    // Moves past an edge stop at the first or last row or column. For example, PageDown on row 95
    // of 100 rows with 10 visible gives row 99. Actions not listed leave the cell unchanged.
    const QModelIndex target = model()->index(static_cast<int>(std::clamp<int64_t>(row, 0, rows - 1)),
                                              std::clamp(column, 0, columns - 1), rootIndex());
    // The view follows the current row only when it changes: a key that leaves it where it is
    // (Home on row 0, End on the last row) after a scroll with the bar must still bring it into
    // view.
    if (target == current)
        scrollTo(target);
    return target;
}

int TOwnerDataListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int TOwnerDataListView::verticalOffset() const
{
    // Capped at INT_MAX, since top row 200,000,000 with 20-pixel rows would exceed int.
    return static_cast<int>(std::min<int64_t>(int64_t(TopRow()) * RowHeight(), INT_MAX));
}

bool TOwnerDataListView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

void TOwnerDataListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const int rows = RowCount();
    const int columns = ColumnCount();
    if (!selectionModel() || rows == 0 || columns == 0)
        return;
    // The band may be dragged upward or leftward, so its corners are ordered first.
    const QRect r = rect.normalized();
    // A drag past the top or bottom selects up to the first or last row.
    const int firstRow = std::clamp(RowAtY(r.top()), 0, rows - 1);
    const int lastRow = std::clamp(RowAtY(r.bottom()), 0, rows - 1);
    auto columnAt = [&](int x) {
        const int column = header->logicalIndexAt(x);
        // A point beside all columns takes the first column when it lies to the left of them,
        // otherwise the last.
        return column >= 0 ? column : (x < 0 ? 0 : columns - 1);
    };
    const QModelIndex from = model()->index(firstRow, columnAt(r.left()), rootIndex());
    const QModelIndex to = model()->index(lastRow, columnAt(r.right()), rootIndex());
    // One range from corner to corner; the command decides whether it replaces, adds to or toggles
    // the selection.
    selectionModel()->select(QItemSelection(from, to), command);
}

QRegion TOwnerDataListView::visualRegionForSelection(const QItemSelection& selection) const
{
    // Only the part of each range that is on screen: a range may span millions of rows.
    const int top = TopRow();
    // bottom is the row just past the whole rows shown, so a partly shown row is included.
    const int bottom = top + VisibleRows();
    const int h = RowHeight();
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        // Ranges under another parent are not shown in this view.
        if (range.parent() != rootIndex())
            continue;
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first > last)
            continue;
        const int left = header->sectionViewportPosition(range.left());
        const int right = header->sectionViewportPosition(range.right()) + header->sectionSize(range.right());
        // For example, a range of rows 0-1,000,000 with top 500 and 10 visible rows yields rows
        // 500-510, a rectangle 11 rows high.
        region += QRect(left, (first - top) * h, right - left, (last - first + 1) * h);
    }
    return region;
}

void TOwnerDataListView::paintEvent(QPaintEvent* event)
{
    const int rows = RowCount();
    const int columns = ColumnCount();
    // An empty model returns before any painter is made.
    if (rows == 0 || columns == 0)
        return;
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int h = RowHeight();
    const int top = TopRow();
    // Only rows that meet the damaged area are painted, clamped to the model's rows.
    const int first = std::max(0, RowAtY(area.top()));
    const int last = std::min(rows - 1, RowAtY(area.bottom()));
    const QModelIndex current = currentIndex();
    QStyleOptionViewItem base;
    // The option is built once; each cell copies it and adds its own rectangle and state.
    initViewItemOption(&base);
    const bool active = isActiveWindow();
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int x = header->sectionViewportPosition(column);
            const int width = header->sectionSize(column);
            // Zero-width columns and columns outside the damaged area are skipped.
            if (width <= 0 || x + width <= area.left() || x > area.right())
                continue;
            const QModelIndex index = model()->index(row, column, rootIndex());
            QStyleOptionViewItem option = base;
            option.rect = QRect(x, (row - top) * h, width, h);
            if (selectionModel() && selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (index == current && hasFocus())
                option.state |= QStyle::State_HasFocus;
            // Disabled takes precedence over inactive for the colour group.
            if (!isEnabled())
                option.palette.setCurrentColorGroup(QPalette::Disabled);
            else if (!active)
                option.palette.setCurrentColorGroup(QPalette::Inactive);
            // The delegate for the index draws the cell from the model's data.
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
}

void TOwnerDataListView::updateGeometries()
{
    // Setting the margins and header geometry can bring a resize back into this method; the flag
    // stops that recursion.
    if (layingOut)
        return;
    layingOut = true;
    const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
    // The header sits in the top margin above the viewport, with zero height when hidden.
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect area = viewport()->geometry();
    header->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);

    const int visible = VisibleRows();
    QScrollBar* down = verticalScrollBar();
    // The bar stops when the last row reaches the bottom. For example, 100 rows with 10 visible
    // gives a range of 0-90 and a page of 10.
    down->setRange(0, std::max(0, RowCount() - visible));
    down->setPageStep(visible);
    down->setSingleStep(1);
    QScrollBar* across = horizontalScrollBar();
    // The range is the columns' total width beyond the viewport, in pixels, moving 20 per arrow
    // step.
    across->setRange(0, std::max(0, header->length() - area.width()));
    across->setPageStep(area.width());
    across->setSingleStep(20);
    // Realigns the header with the bar, whose value the new range may have clamped.
    header->setOffset(across->value());
    layingOut = false;
    // Runs after the flag is cleared, so the base class's own geometry work is not blocked.
    QAbstractItemView::updateGeometries();
}

void TOwnerDataListView::scrollContentsBy(int dx, int)
{
    // The vertical bar counts rows, not pixels: the rows are painted afresh.
    if (dx != 0)
        header->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

void TOwnerDataListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    // Repaints only when the new rows start no lower than the first row below the screen. Rows
    // appended further down leave the visible rows unchanged.
    if (start <= TopRow() + VisibleRows())
        viewport()->update();
}
