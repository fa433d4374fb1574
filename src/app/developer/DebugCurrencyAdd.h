#pragma once

#include "engine/scene/Scene.h"

// Multiplies the amount of one currency by a thousand.
class DebugCurrencyAdd : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum CurrencyType { CASH, COIN, EVENT };
    Q_ENUM(CurrencyType)

    SCENE_DATA(int, currencyType, CASH)

public:
    static constexpr int FACTOR = 1000;

    // Without a current event, the event's currency is left alone. Throws std::out_of_range for a type that
    // is none of the three.
    Q_INVOKABLE void Add();
};
