#pragma once

#include <QQuickItem>

#include <string>
#include <string_view>

// Finds controls by paths such as "UIBuildItem[2]/priceText": names joined by "/", each a component's class
// or an object name, each looked for below the one before.
namespace ControlFinder {

// The first match that is shown, else the first that is not; null when nothing matches.
QQuickItem* Find(QQuickItem& root, std::string_view path);

// Whether the path leads through a class of component that the scene does not hold at the moment.
bool NamesAbsentComponent(QQuickItem& root, std::string_view path);

// A component counts as shown only while something of it is.
bool IsShown(const QQuickItem& item);

// What a label or a button says, without colour tags. Throws when it has no text.
std::string TextOf(const QQuickItem& item);

// For messages: the names from the nearest component down to the item.
std::string Describe(const QQuickItem& item);

} // namespace ControlFinder
