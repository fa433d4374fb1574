#pragma once

#include "engine/pictures/Picture.h"
#include "workshop/animations/SimpleEmitObject.h"

// Emits bursts of one icon towards the counter that shows it. Its template is a CurrencyBurst.
class CurrencyFlowAnimation : public SimpleEmitObject {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QString, currencyIcon)

public:
    void SetCurrencyIcon(const Picture& icon) { currencyIcon = ToQString(icon); }

private:
    void InstanceEmitted(QQuickItem& instance) override;
};
