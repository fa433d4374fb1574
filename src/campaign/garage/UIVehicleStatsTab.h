#pragma once

#include "campaign/garage/LevelUpOffer.h"
#include "campaign/garage/UIGunInfo.h"
#include "campaign/garage/UIUltimateInfo.h"
#include "campaign/hud/UIUltimatePanel.h"
#include "engine/widgets/SegmentedBar.h"

#include <QQmlComponent>

// Sells the campaign levels of one vehicle and shows what they bring.
class UIVehicleStatsTab : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, gunInfoPrefab)
    SCENE_DATA(QQuickItem*, gunInfosRoot)
    SCENE_DATA(UIUltimateInfo*, ultimateInfo)
    SCENE_DATA(SegmentedBar*, vehicleBuildProgressBar)

    STATE(QString, vehicleName)
    STATE(QString, vehicleIcon)
    STATE(QString, healthText)
    STATE(QString, repairSpeedText)
    STATE(QString, vehicleBuildProgressText)
    STATE(QString, currentLevelText)
    // The levels since the guns last grew stronger, out of ten.
    STATE(int, levelUpProgress)
    STATE(QString, levelUpCostText)
    STATE(QString, buyAmountText)
    STATE(int, levelUpAmount)
    STATE(bool, canLevelUp)

public:
    void Init(const PlayerVehicleTemplate& vehicle, VehicleModel& vehicleModel, UIUltimatePanel& panel);
    VehicleType Type() const { return model->VehicleType; }

    // The offer follows the balance only when this is called.
    void UpdateLevelUpCost();
    bool IsLevelUpAffordable() const;
    Q_INVOKABLE void LevelUp();
    Q_INVOKABLE void ChangeAmount();

private:
    static constexpr std::array BUY_AMOUNTS{1, 10, 100, LevelUpOffer::AS_MANY_AS_AFFORDABLE};

    void OnEnable() override;
    void OnFrame() override { canLevelUp = IsLevelUpAffordable(); }

    void UpdateBuildStats();
    void UpdateLevel();

    // One choice for the tabs of all vehicles.
    static inline std::size_t buyAmountIndex = 0;

    const PlayerVehicleTemplate* prefab = nullptr;
    VehicleModel* model = nullptr;
    UIUltimatePanel* ultimatePanel = nullptr;
    std::vector<UIGunInfo*> gunInfos;
    LevelUpOffer offer;
};
