/*
 * Compares and places items by mapping them to the stage's root, so that items with different
 * parents share one coordinate system. The overlap checks all come down to intersecting two such
 * rectangles.
 */
#include "engine/geometry/TransformExtensions.h"

#include "engine/Engine.h"

namespace TransformExtensions {

void DestroyChildren(const QQuickItem& parent)
{
    for (QList<QQuickItem*> children = parent.childItems(); !children.isEmpty();)
        Scene::Destroy(children.takeLast());
}

QRectF GetWorldSpaceRect(const QQuickItem& item)
{
    return item.mapRectToItem(&Engine::Get().stage.Root(), QRectF({}, item.size()));
}

bool CheckForOverlaps(const QQuickItem& item, const QQuickItem& target)
{
    return GetWorldSpaceRect(item).intersects(GetWorldSpaceRect(target));
}

bool CheckForOverlaps(const QList<QQuickItem*>& items, const QQuickItem& target)
{
    return std::ranges::any_of(items,
                               [&](const QQuickItem* item) { return CheckForOverlaps(*item, target); });
}

bool CheckForChildOverlaps(const QQuickItem& parent, const QQuickItem& target)
{
    QList<QQuickItem*> others = parent.childItems();
    others.removeAll(&target);
    return CheckForOverlaps(others, target);
}

std::optional<QPointF> TryGetRandomPositionInBounds(const QQuickItem& boundsObject, QQuickItem& objectToFit,
                                                    const std::function<bool()>& overlapCheck, int tries,
                                                    Chance& chance)
{
    const QPointF middle = GetWorldSpaceRect(boundsObject).center();
    // Half of the free room: bounds 100 wide and an item 20 wide give 40, so a centre within 40 of
    // the middle keeps the item inside.
    const QSizeF reach = (boundsObject.size() - objectToFit.size()) / 2;
    for (; tries > 0; --tries) {
        const QPointF centre{middle.x() + reach.width() * chance.Range(-1.0f, 1.0f),
                             middle.y() + reach.height() * chance.Range(-1.0f, 1.0f)};
        const QPointF inParent = objectToFit.parentItem()->mapFromItem(&Engine::Get().stage.Root(), centre);
        // A position is the top left corner in the parent's coordinates, so the stage point is
        // mapped there and half the size taken off. The item moves before the check, which can
        // thus look at it in place.
        objectToFit.setPosition(inParent - QPointF(objectToFit.width(), objectToFit.height()) / 2);
        if (!overlapCheck || !overlapCheck())
            return centre;
    }
    return std::nullopt;
}

} // namespace TransformExtensions
