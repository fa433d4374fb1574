/*
 * Splits a path into steps and looks for each step at any depth below the matches of the step
 * before. The search goes depth first with parents ahead of what is below them, and that order is
 * what an index counts. Without an index, the matches are tried in turn until a whole path ends at
 * something shown.
 */
#include "playtest/ControlFinder.h"

#include "engine/scene/Component.h"

#include <QRegularExpression>

namespace ControlFinder {
namespace {

struct Step {
    QString name;
    std::optional<std::size_t> index;
};

std::vector<Step> StepsOf(std::string_view path)
{
    // "UIBuildItem[2]" gives the name UIBuildItem and the index 2, counted from zero. Brackets
    // without digits stay part of the name.
    static const QRegularExpression INDEXED(R"(^(.+)\[(\d+)\]$)");
    std::vector<Step> steps;
    for (const QString& piece : ToQString(path).split('/')) {
        // The split keeps empty pieces, so an empty path, a leading slash and "a//b" all end here.
        if (piece.isEmpty())
            throw std::runtime_error("the path has an empty name");
        const QRegularExpressionMatch match = INDEXED.match(piece);
        steps.push_back(match.hasMatch() ? Step{match.captured(1), match.captured(2).toUInt()} : Step{piece});
    }
    return steps;
}

bool IsComponent(const QQuickItem& item)
{
    return qobject_cast<const Component*>(&item);
}

// A component may lend a control, such as its opener, to a place elsewhere on the screen.
QList<QQuickItem*> ItemsBelow(const QQuickItem& parent)
{
    // A lent control has this component as its QObject parent but another item as its visual
    // parent. Children that are still placed here are already in childItems() and are not added
    // again.
    QList<QQuickItem*> items = parent.childItems();
    if (IsComponent(parent))
        for (QObject* child : parent.children())
            if (auto* item = qobject_cast<QQuickItem*>(child); item && item->parentItem() != &parent)
                items.append(item);
    return items;
}

void Collect(const QQuickItem& parent, const QString& name, const char* className,
             std::vector<QQuickItem*>& matches)
{
    for (QQuickItem* child : ItemsBelow(parent)) {
        const auto* component = qobject_cast<const Component*>(child);
        // Skips everything below a destroyed component too, even if it is still in the tree.
        if (component && component->IsDestroyed())
            continue;
        const bool isMatch = child->objectName() == name || (component && child->inherits(className));
        // A lent control can be reached both from its owner and from the place where it is shown.
        // It counts once, or the indexes after it would shift.
        if (isMatch && std::ranges::find(matches, child) == matches.end())
            matches.push_back(child);
        Collect(*child, name, className, matches);
    }
}

QQuickItem* Follow(QQuickItem& from, std::span<const Step> steps)
{
    if (steps.empty())
        return &from;
    const Step& step = steps.front();
    std::vector<QQuickItem*> matches;
    Collect(from, step.name, qPrintable(step.name), matches);
    // An index settles on one match before the rest of the path is tried, so there is no falling
    // back to another.
    if (step.index)
        return *step.index < matches.size() ? Follow(*matches[*step.index], steps.subspan(1)) : nullptr;

    QQuickItem* firstHidden = nullptr;
    for (QQuickItem* match : matches) {
        QQuickItem* end = Follow(*match, steps.subspan(1));
        if (end && IsShown(*end))
            return end;
        if (!firstHidden)
            firstHidden = end;
    }
    return firstHidden;
}

} // namespace

QQuickItem* Find(QQuickItem& root, std::string_view path)
{
    return Follow(root, StepsOf(path));
}

// Finds the shortest beginning of the path that leads nowhere and asks whether its last name is a
// class whose pointer type is registered with Qt, such as "UIBuildItem*". A misspelt name is no
// such type and gives false, as does a path that is found in full.
bool NamesAbsentComponent(QQuickItem& root, std::string_view path)
{
    const std::vector<Step> steps = StepsOf(path);
    for (std::size_t count = 1; count <= steps.size(); ++count)
        if (!Follow(root, std::span(steps).first(count)))
            return QMetaType::fromName((steps[count - 1].name + '*').toUtf8()).isValid();
    return false;
}

bool IsShown(const QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    const QList<QQuickItem*> children = item.childItems();
    // A component without child items counts as shown; one whose children are all hidden, empty in
    // size or repeaters does not.
    return !IsComponent(item) || children.isEmpty() ||
           std::ranges::any_of(children, [](const QQuickItem* child) {
               return !child->inherits("QQuickRepeater") && !child->size().isEmpty() && IsShown(*child);
           });
}

std::string TextOf(const QQuickItem& item)
{
    static const QRegularExpression COLOUR_TAG("<color=#?[0-9A-Za-z]+>|</color>");
    for (const char* name : {"markup", "text"})
        if (const QVariant text = item.property(name); text.isValid())
            return text.toString().remove(COLOUR_TAG).toStdString();
    throw std::runtime_error("the control has no text");
}

std::string Describe(const QQuickItem& item)
{
    QStringList names;
    for (const QQuickItem* step = &item; step; step = step->parentItem()) {
        // Cuts the suffix that QML adds to a type's class name: "PriceLabel_QMLTYPE_12" becomes
        // "PriceLabel".
        const QString type = QString(step->metaObject()->className()).section("_QML", 0, 0);
        if (IsComponent(*step) || step == &item || !step->objectName().isEmpty())
            names.prepend(step->objectName().isEmpty() ? type : step->objectName());
        if (IsComponent(*step))
            break;
    }
    return names.join('/').toStdString();
}

} // namespace ControlFinder
