/*
 * Keeps the tabs under one parent exclusive: Select closes the open tab before it opens this one,
 * so OnTabClose handlers run before those of OnTabOpen.
 */
#include "engine/widgets/UITabButton.h"

void UITabButton::componentComplete()
{
    Component::componentComplete();
    // Sets the starting state without raising either event.
    isOn = startsOn;
}

void UITabButton::Select()
{
    if (isOn)
        return;
    for (QQuickItem* sibling : parentItem()->childItems())
        if (auto* tab = qobject_cast<UITabButton*>(sibling); tab && tab->isOn)
            tab->OnTabToggleStateChange(false);
    OnTabToggleStateChange(true);
}

void UITabButton::OnTabToggleStateChange(bool on)
{
    SetStateWithoutNotify(on);
    (on ? OnTabOpen : OnTabClose).Raise();
}
