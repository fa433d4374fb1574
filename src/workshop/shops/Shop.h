#pragma once

#include "engine/scene/Scene.h"
#include "engine/widgets/UITabButton.h"

// A scrolling list behind a tab of the workshop's panel.
class Shop : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds are placed.")

    // The tab. Selecting it shows this shop.
    SCENE_DATA(UITabButton*, toggle)
    SCENE_DATA(QQuickItem*, itemsRoot)

    STATE(bool, LockScroll)

protected:
    template <class Item>
    static void DestroyAll(std::vector<Item*>& items)
    {
        for (Item* item : std::exchange(items, {}))
            Scene::Destroy(item);
    }
};
