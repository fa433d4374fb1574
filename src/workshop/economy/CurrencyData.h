#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Property.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How a scene describes cash or coins. Amounts are texts in the suffix form.
class CurrencyData : public QObject {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QString, icon)
    SCENE_DATA(QString, offlineTimeIcon)
    SCENE_DATA(QString, boostButtonIcon)
    SCENE_DATA(QString, timewarpButtonIcon)
    SCENE_DATA(QString, offlineProductionIcon)
    SCENE_DATA(QString, defaultAmount)
    // {id, multiplier, durationSeconds}
    SCENE_DATA(QVariantMap, freeBoost)
    // [{id, multiplier, durationSeconds, cost}]
    SCENE_DATA(QVariantList, purchasableBoosts)
    // [{cost, icon, amount}]
    SCENE_DATA(QVariantList, purchaseOffers)
    // [{multiplier, icon}]
    SCENE_DATA(QVariantList, boostIcons)

public:
    CurrencySetup ToSetup() const;
};
