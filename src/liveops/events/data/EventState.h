#pragma once

#include "core/boosts/Boost.h"
#include "core/numbers/BigNumber.h"
#include "vehicles/design/VehicleType.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <stdexcept>
#include <vector>

// Moments and durations are in ticks, and 0 where there is none.
struct EventStateFreeBoost {
    int Count = 0;
    std::int64_t LastActivationTime = 0;
    std::int64_t LastGiveawayTime = 0;
};

struct EventStateActiveBoost {
    BoostId Id = 0;
    Decimal Multiplier;
    std::int64_t Duration = 0;
    std::int64_t ExpirationTime = 0;
};

struct EventStateInventoryBoost {
    BoostId Id = 0;
    int Count = 0;
};

struct EventStateCurrency {
    BigNumber Amount;
    // Always 0, and never used.
    Decimal Prestige;
    Decimal OfflineProductionModifier;
    BigNumber PendingAmount;
    BigNumber OfflineAmount;
    BigNumber GeneratorProduction;
    TimeSpan OfflineTime{};
    TimeSpan OfflineMaxTime{};
    EventStateFreeBoost FreeBoost;
    std::vector<EventStateActiveBoost> Boosts;
    std::vector<EventStateInventoryBoost> InventoryBoosts;
};

struct EventStatePartProgress {
    int Stage = 0;
    int UpgradeLevel = 0;
};

struct EventStateProgress {
    bool Unlocked = false;
    bool PrizeCollected = false;
    ::VehicleType VehicleType{};
    // By the part's name.
    std::map<std::string, EventStatePartProgress> Parts;
};

class EventStateVersionError : public std::invalid_argument {
public:
    explicit EventStateVersionError(int fileVersion);

    // Higher than VERSION for a state that a newer game wrote.
    const int fileVersion;
};

// A player's progress in one event, as it is kept on the device and in the cloud.
struct EventState {
    static constexpr int VERSION = 3;

    // Throws EventStateVersionError for a state of another version, and other errors for what is no state.
    static EventState FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    int Version = VERSION;
    EventStateCurrency Currency;
    std::vector<EventStateProgress> Progresses;
    bool Started = false;
    std::string EventId;
};
