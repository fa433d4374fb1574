/*
 * Places the visible children in a grid of equal cells. Changes to the properties or the children
 * only ask for a polish, so several of them in one frame lead to a single layout in updatePolish.
 * That method settles the length of a line first, derives the block of cells and the implicit size
 * from it, and then places each cell.
 */
#include "engine/widgets/CenteredGridLayoutGroup.h"

#include <cmath>

namespace {

// perLine must be above 0. Seven cells at three per line give (7 + 2) / 3 = 3 lines.
int DivideRoundingUp(int count, int perLine)
{
    return (count + perLine - 1) / perLine;
}

} // namespace

CenteredGridLayoutGroup::CenteredGridLayoutGroup(QQuickItem* parent) : QQuickItem(parent)
{
    using Self = CenteredGridLayoutGroup;
    for (const auto changed : std::initializer_list<void (Self::*)()>{
             &Self::widthChanged, &Self::heightChanged, &Self::cellSizeChanged, &Self::spacingChanged,
             &Self::paddingChanged, &Self::startCornerChanged, &Self::startAxisChanged,
             &Self::childAlignmentChanged, &Self::fixedColumnsChanged, &Self::fixedRowsChanged})
        connect(this, changed, this, &QQuickItem::polish);
}

void CenteredGridLayoutGroup::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // The connection is unique because a child that leaves and comes back would otherwise be
    // connected twice.
    if (change == ItemChildAddedChange)
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
}

void CenteredGridLayoutGroup::updatePolish()
{
    QList<QQuickItem*> cells = childItems();
    // A Repeater is itself a child item beside the items it creates and would take up a cell.
    cells.removeIf(
        [](const QQuickItem* child) { return !child->isVisible() || child->inherits("QQuickRepeater"); });
    const int count = static_cast<int>(cells.size());
    // Without this return lineLength would be 0 and the division below would have a zero divisor.
    if (count == 0) {
        setImplicitSize(0, 0);
        return;
    }

    // Worked out along and across the lines, then turned into columns and rows.
    const auto turned = [this](auto pair) { return startAxis == Qt::Horizontal ? pair : pair.transposed(); };
    // Capped at the count, so that three cells in five fixed columns are aligned as a block of
    // three.
    const int lineLength = std::min(LineLength(count), count);
    const int lineCount = DivideRoundingUp(count, lineLength);
    // Seven cells in lines of three: 7 - 2 * 3 = 1 in the last line.
    const int inLastLine = count - (lineCount - 1) * lineLength;
    const QSize full = turned(QSize(lineLength, lineCount));
    const QSizeF needed = BlockSize(full) + QSizeF(2 * padding, 2 * padding);
    setImplicitSize(needed.width(), needed.height());

    for (int index = 0; index < count; ++index) {
        // The last line's block is shorter along the line but keeps all the lines, so its
        // alignment across them matches the rest.
        const QSize block = index < count - inLastLine ? full : turned(QSize(inLastLine, lineCount));
        QPoint place = turned(QPoint(index % lineLength, index / lineLength));
        // Mirrors the place within its block: in a block three wide, column 0 becomes 2.
        if (startCorner == Qt::TopRightCorner || startCorner == Qt::BottomRightCorner)
            place.setX(block.width() - 1 - place.x());
        if (startCorner == Qt::BottomLeftCorner || startCorner == Qt::BottomRightCorner)
            place.setY(block.height() - 1 - place.y());
        const QSizeF pitch = cellSize + spacing;
        cells[index]->setPosition(BlockStart(block) +
                                  QPointF(pitch.width() * place.x(), pitch.height() * place.y()));
        cells[index]->setSize(cellSize);
    }
}

int CenteredGridLayoutGroup::LineLength(int cellCount) const
{
    const bool inRows = startAxis == Qt::Horizontal;
    if (const int along = inRows ? fixedColumns : fixedRows; along > 0)
        return along;
    if (const int across = inRows ? fixedRows : fixedColumns; across > 0)
        return DivideRoundingUp(cellCount, across);

    const auto length = [inRows](QSizeF size) { return inRows ? size.width() : size.height(); };
    const double pitch = length(cellSize + spacing);
    // n cells have n - 1 gaps, so one more spacing makes the division exact: width 320, cells of
    // 100 and gaps of 10 give 330 / 110 = 3. The small addition keeps a rounding error from
    // costing a cell.
    const double room = length(size() + spacing) - 2 * padding + 0.001;
    return pitch > 0 ? std::max(1, static_cast<int>(room / pitch)) : cellCount;
}

QSizeF CenteredGridLayoutGroup::BlockSize(QSize cells) const
{
    const QSizeF pitch = cellSize + spacing;
    return QSizeF(pitch.width() * cells.width(), pitch.height() * cells.height()) - spacing;
}

QPointF CenteredGridLayoutGroup::BlockStart(QSize cells) const
{
    const QSizeF spare = size() - BlockSize(cells) - QSizeF(2 * padding, 2 * padding);
    return {padding + spare.width() * childAlignment.x(), padding + spare.height() * childAlignment.y()};
}
