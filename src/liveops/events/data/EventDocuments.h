#pragma once

#include "liveops/events/EventData.h"

#include <nlohmann/json_fwd.hpp>

// The documents in which an event is published. A missing member keeps its default; one of the wrong kind
// makes FromJson throw.

struct EventDateModel {
    nlohmann::ordered_json ToJson() const;
    bool IsCurrent(DateTime now) const { return StartTime < now && now < EndTime; }

    DateTime StartTime;
    DateTime EndTime;
};

// By event id, in the order in which they are listed.
struct EventDates {
    static EventDates FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    std::vector<std::pair<std::string, EventDateModel>> entries;
};

struct EventOfferModel {
    std::string BackgroundUrl;
    std::string IconUrl;
    std::string Amount;
};

struct EventSceneVariablesModel {
    std::string SkyColor;
    std::string GroundColor;
    std::string EffectType;
    std::string EffectColor;
    float EffectSpeed = 0;
    float EffectSize = 0;
};

// Which of the event's pictures each key of "ui_graphics" is the address of.
struct EventPictureKey {
    const char* key;
    Picture EventGraphics::*picture;
};

inline constexpr std::array<EventPictureKey, 18> EVENT_PICTURE_KEYS{{
    {"event_button_url", &EventGraphics::EventButton},
    {"intro_logo_url", &EventGraphics::IntroLogo},
    {"offline_production_icon_url", &EventGraphics::OfflineProductionIcon},
    {"offline_time_icon_url", &EventGraphics::OfflineTimeIcon},
    {"currency_icon_url", &EventGraphics::CurrencyIcon},
    {"header_overlay_url", &EventGraphics::HeaderOverlay},
    {"boost_button_url", &EventGraphics::BoostButton},
    {"timewarp_button_url", &EventGraphics::TimewarpButton},
    {"timewarp_url", &EventGraphics::Timewarp},
    {"boost_x2_url", &EventGraphics::Boost2},
    {"boost_x4_url", &EventGraphics::Boost4},
    {"boost_x6_url", &EventGraphics::Boost6},
    {"boost_x8_url", &EventGraphics::Boost8},
    {"boost_x10_url", &EventGraphics::Boost10},
    {"shop_offer1_url", &EventGraphics::ShopOffer1},
    {"shop_offer2_url", &EventGraphics::ShopOffer2},
    {"shop_offer3_url", &EventGraphics::ShopOffer3},
    {"shop_offer4_url", &EventGraphics::ShopOffer4},
}};

// Holds the address of each picture in the picture's place.
struct EventUiGraphicsModel : EventGraphics {};

struct EventPrizeModel {
    int Crystals = 0;
    int TimeWarpSeconds = 0;
    int TokenId = 0;
    int TokenCount = 0;
    Decimal BoostMultiplier;
};

struct EventProgressModel {
    int CopiedTankId = 0;
    int ActualTankId = 0;
    std::string TankIconUrl;
    BigNumber UnlockCost;
    EventPrizeModel Prize;
};

struct EventDataModel {
    static EventDataModel FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;
    // Throws std::invalid_argument, with the reason.
    void RequirePlayable(const std::vector<std::string_view>& takenCurrencyNames) const;
    // The event as a new player finds it, still without pictures.
    EventData ToData(const EventDateModel& dates) const;

    // The document's name, not one of its members.
    std::string Id;
    std::string Title;
    int TokenId = 0;
    std::string IntroDescription;
    std::string IntroDescriptionTitle;
    std::string CurrencyName;
    std::string ProgressDescription;
    std::string TankCamoUrl;
    EventOfferModel Offer;
    EventSceneVariablesModel Scene;
    EventUiGraphicsModel GraphicsUrls;
    std::vector<EventProgressModel> ProgressSteps;
};

struct EventTokenModel {
    static EventTokenModel FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    int Id = 0;
    std::string IconUrl;
    std::string Name;
    std::string Description;
};
