#pragma once

#include "engine/time/Time.h"

#include <memory>
#include <string>
#include <vector>

// Something that can be put on sale. A product whose number is 0 or less is not part of it.
struct OfferData {
    std::string Id;
    // Which of the panel's buy buttons sells it.
    int PriceId = 0;
    std::string Name;
    // Percent.
    float Discount = 0;
    int Crystals = 0;
    // Seconds of production, at the rate of the moment when the offer is chosen.
    std::int64_t Cash = 0;
    std::int64_t Coins = 0;
    // Seconds of cash and of coin production, at the rate of the moment when it is bought.
    std::int64_t Timewarp = 0;
    std::int64_t BattleTimewarp = 0;
    // The length of one boost of that multiplier, in seconds.
    std::int64_t Boost2 = 0;
    std::int64_t Boost4 = 0;
    std::int64_t Boost6 = 0;
    std::int64_t Boost8 = 0;
    std::int64_t Boost10 = 0;
    int Spins = 0;
};

using OfferList = std::vector<std::shared_ptr<const OfferData>>;

struct OfferSettings {
    // How long an offer stays on sale, and the pause that follows.
    TimeSpan OfferTime{};
    TimeSpan CooldownTime{};
};

struct OfferDataContainer {
    OfferSettings Settings;
    OfferList Offers;
};
