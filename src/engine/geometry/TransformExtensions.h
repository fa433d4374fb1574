#pragma once

#include "engine/chance/Chance.h"

#include <QQuickItem>

#include <functional>
#include <optional>

// Places and overlaps of items. World space is the stage, in layout units.
namespace TransformExtensions {

void DestroyChildren(const QQuickItem& parent);

QRectF GetWorldSpaceRect(const QQuickItem& item);

// Items that only touch do not overlap.
bool CheckForOverlaps(const QQuickItem& item, const QQuickItem& target);
bool CheckForOverlaps(const QList<QQuickItem*>& items, const QQuickItem& target);
// The target itself does not count.
bool CheckForChildOverlaps(const QQuickItem& parent, const QQuickItem& target);

// Moves the item to random places within the bounds until the check finds no overlap, and answers its centre.
// When no try succeeds, the item stays where the last one put it.
std::optional<QPointF> TryGetRandomPositionInBounds(const QQuickItem& boundsObject, QQuickItem& objectToFit,
                                                    const std::function<bool()>& overlapCheck, int tries,
                                                    Chance& chance);

} // namespace TransformExtensions
