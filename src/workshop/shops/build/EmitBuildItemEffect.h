#pragma once

#include "workshop/animations/AnimationPool.h"
#include "workshop/shops/build/UIBuildItem.h"

// Floats the number of stages that a tap buys up from where it is placed.
class EmitBuildItemEffect : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIBuildItem*, buildItem)
    SCENE_DATA(QString, icon)

public:
    Q_INVOKABLE void EmitInstances()
    {
        const std::string text = "+" + std::to_string(buildItem->BuyAmount());
        AnimationPool::Instance()->PlayBuildAnimation(text, icon.toStdString(), *this);
    }
};
