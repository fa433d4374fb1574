#pragma once

#include <QQuickItem>

namespace ScrollRectExtensions {

// The contentX and contentY at which a Flickable shows the child in its middle, or as near it as the list
// goes.
QPointF GetSnapToPositionToBringChildIntoView(QQuickItem& scrollView, const QQuickItem& child);

} // namespace ScrollRectExtensions
