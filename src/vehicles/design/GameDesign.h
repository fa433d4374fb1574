#pragma once

#include "core/currency/Currency.h"
#include "engine/time/Time.h"
#include "vehicles/design/VehicleGameDesign.h"

// One level of something that can be upgraded: the value it sets and its price. In the tables from the
// documents, entry 0 is the starting level and costs nothing.
template <class T>
struct UpgradeStep {
    T Value;
    BigInteger Cost;
};

// None until its document has been read.
template <class T>
using DocumentTable = std::optional<std::vector<UpgradeStep<T>>>;

// The game's tunable numbers.
class GameDesign {
public:
    // A price of zero marks an upgrade that is granted for an advertisement.
    struct ClickerUpgrade {
        BigInteger Price;
        BigInteger Production;
    };

    struct TapAttackLevel {
        BigInteger Cost;
        BigInteger Value;
    };

    // The ten vehicles in the order of their types, then the debug vehicle. Built on first use.
    static const std::vector<std::unique_ptr<VehicleGameDesign>>& VEHICLES();
    static const std::map<VehicleType, VehicleGameDesign*>& VEHICLES_BY_TYPE();

    static inline const BigNumber DEFAULT_CASH = 8000;
    static inline const BigNumber DEFAULT_COINS = 8000;
    static inline const BigNumber DEFAULT_CLICKER_PRODUCTION = Currency::DEFAULT_GENERATOR_PRODUCTION;
    static const std::vector<ClickerUpgrade> CLICKER;

    // The share of production that is paid for time away, and the most time that counts.
    static inline DocumentTable<Decimal> OFFLINE_CASH_MULTIPLIER;
    static inline DocumentTable<TimeSpan> OFFLINE_CASH_TIME;
    static inline DocumentTable<Decimal> OFFLINE_COIN_MULTIPLIER;
    static inline DocumentTable<TimeSpan> OFFLINE_COIN_TIME;
    static inline std::optional<std::vector<TapAttackLevel>> TAP_TO_ATTACK;
};
