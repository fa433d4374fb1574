#pragma once

#include "liveops/events/data/EventPrize.h"
#include "vehicles/design/VehicleType.h"
#include "workshop/environment/ParticleSystemSettings.h"
#include "workshop/links/EventLink.h"

#include <algorithm>

// Any of them may be empty.
struct EventGraphics {
    Picture EventButton;
    Picture OfflineTimeIcon;
    Picture OfflineProductionIcon;
    Picture IntroLogo;
    Picture CurrencyIcon;
    Picture HeaderOverlay;
    Picture BoostButton;
    Picture TimewarpButton;
    Picture Timewarp;
    Picture Boost2;
    Picture Boost4;
    Picture Boost6;
    Picture Boost8;
    Picture Boost10;
    Picture ShopOffer1;
    Picture ShopOffer2;
    Picture ShopOffer3;
    Picture ShopOffer4;
};

struct EventOffer {
    Picture Background;
    std::string Amount;
    Picture Icon;
};

// The workshop's look while a vehicle of the event stands in it.
struct EventSceneVariables {
    Color SkyColor;
    Color GroundColor;
    Particles EffectType = Particles::None;
    Color EffectColor;
    float EffectSize = 0;
    float EffectSpeed = 0;
};

// One step of an event: a vehicle to build, and its prize.
struct EventProgress {
    bool IsUnlocked = false;
    // Whose numbers the vehicle has, and whose name and look.
    VehicleType CopiedTankType{};
    VehicleType ActualTankType{};
    Picture TankIcon;
    EventPrize Prize;
    BigNumber UnlockCost;

    // It takes more than its cost.
    bool CanBeUnlockedWith(const BigNumber& amount) const { return !IsUnlocked && amount > UnlockCost; }
};

// The loaded event.
struct EventData : TimedEvent {
    bool AreAllPrizesCollected() const
    {
        return std::ranges::all_of(ProgressSteps,
                                   [](const EventProgress& step) { return step.Prize.IsCollected; });
    }

    // There is still something to spend its currency on.
    bool IsInProgress(DateTime now) const
    {
        return StartTime < now && now < EndTime && !IsFinished && !AreAllPrizesCollected();
    }

    int TokenId = NO_TOKEN;
    std::string Title;
    std::string IntroDescriptionTitle;
    std::string IntroDescription;
    std::string ProgressDescription;
    EventSceneVariables Scene;
    Picture TankCamouflage;
    EventGraphics Graphics;
    EventOffer Offer;
    std::vector<EventProgress> ProgressSteps;
    DateTime EndTime;
};

struct EventToken {
    int Id = 0;
    std::string Name;
    std::string Description;
    Picture Icon;
    int Count = 0;
};
