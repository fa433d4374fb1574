#pragma once

#include "engine/scene/Component.h"

// Shows the coins' prestige multiplier.
class UICampaignPrestigeIndicator : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, prestigeText)

private:
    void OnEnable() override;
};
