/*
 * Lays out the containers around a child, then works out the scroll offset that centres it.
 */
#include "engine/geometry/ScrollRectExtensions.h"

QPointF ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(QQuickItem& scrollView,
                                                                    const QQuickItem& child)
{
    const auto* content = scrollView.property("contentItem").value<QQuickItem*>();
    // Rows that were only just added have no place yet.
    for (QQuickItem* layout = child.parentItem(); layout && layout != content; layout = layout->parentItem())
        layout->ensurePolished();

    const QPointF centre = child.mapToItem(content, QRectF({}, child.size()).center());
    const auto centred = [](qreal position, qreal view, qreal whole) {
        // With a view of 100 and content of 300, a centre at 290 gives 240, cut to 200. The inner
        // max keeps the upper bound valid when the content is shorter than the view.
        return std::clamp(position - view / 2, 0.0, std::max(0.0, whole - view));
    };
    return {centred(centre.x(), scrollView.width(), content->width()),
            centred(centre.y(), scrollView.height(), content->height())};
}
