#pragma once

#include "campaign/battle/LevelController.h"
#include "pacing/Army.h"

// A real battle with a simulated player at the controls. It advances the army's clock.
class Battle : private BattleHost {
public:
    struct Manner {
        float frameTime = 1 / 20.f;
        // A player who takes part taps the foremost enemy once a second and calls in each ultimate once.
        bool takesPart = true;
    };

    Battle(const CampaignData& data, int levelId, Army& army, Chance& chance, Manner manner);
    ~Battle() override { level.ClearLevel(); }

    // Fights until the objective is reached, the team is lost or the player gives up.
    bool Win();
    // Fights on for the coins. False when the team is lost.
    bool Hold(double seconds);
    double Seconds() const { return level.Time(); }

private:
    int TapToAttackLevel() const override { return army.tapLevel; }
    void ShowDeathScreen() override { isLost = true; }

    void Step();
    void TakePart();

    Army& army;
    Manner manner;
    LevelController level;
    bool isLost = false;
    double nextTap = 0;
    std::map<UltimateType, const VehicleGameDesign*> ultimates;
};
