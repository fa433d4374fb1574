/*
 * Fills in the demo event: its dates, its data with two steps, and the token that its prizes pay.
 * The parts refer to each other by value, so the token ids and vehicle types here have to keep
 * agreeing with one another and with what RequirePlayable accepts.
 */
#include "liveops/events/data/TestEvent.h"

namespace {

// On the content host.
constexpr char PICTURES[] = "/Events/";

// For example, "00_tiger_logo.png" becomes "/Events/00_tiger_logo.png".
std::string Address(std::string_view file)
{
    return PICTURES + std::string(file);
}

EventDataModel MakeData()
{
    EventDataModel data;
    data.Id = TestEvent::ID;
    data.Title = "Demo Event";
    // The id of the token that the constructor lists, which both prizes name as well.
    data.TokenId = 0;
    data.IntroDescriptionTitle = "Title!";
    data.IntroDescription = "This is an intro description";
    data.ProgressDescription = "This is an description of progress";
    data.CurrencyName = "Fancy Currency";
    data.TankCamoUrl = Address("00_tank_camo.jpg");
    // The colors have the "#RRGGBB" form that ParseColor takes, and "falling" is the one effect
    // type that the conversion turns into particles.
    data.Scene = {.SkyColor = "#222526",
                  .GroundColor = "#e4ebed",
                  .EffectType = "falling",
                  .EffectColor = "#e4ebed",
                  .EffectSpeed = 1,
                  .EffectSize = 1};
    data.Offer = {.BackgroundUrl = Address("00_event_offer_background.png"),
                  .IconUrl = Address("00_event_offer_icon.png"),
                  .Amount = "10000"};

    // The boost and time warp pictures are not set and keep their defaults.
    EventGraphics& urls = data.GraphicsUrls;
    urls.EventButton = Address("00_event_icon.png");
    urls.IntroLogo = Address("00_intro_logo.png");
    urls.OfflineProductionIcon = Address("Freeze_offlineCash.png");
    urls.OfflineTimeIcon = Address("Freeze_offlineTime.png");
    urls.CurrencyIcon = Address("00_currency_icon.png");
    urls.HeaderOverlay = Address("00_header_overlay.png");
    urls.ShopOffer1 = Address("00_shop_offer_1.png");
    urls.ShopOffer2 = Address("00_shop_offer_2.png");
    urls.ShopOffer3 = Address("00_shop_offer_3.png");
    urls.ShopOffer4 = Address("00_shop_offer_4.png");

    const auto copiedType = static_cast<int>(VehicleType::DEBUG);
    // Both steps copy the test vehicle but show different ones, since two steps may not show the
    // same. The first costs nothing, as it starts unlocked.
    data.ProgressSteps = {
        {.CopiedTankId = copiedType,
         .ActualTankId = static_cast<int>(VehicleType::TIGER),
         .TankIconUrl = Address("00_tiger_logo.png"),
         .UnlockCost = 0,
         .Prize =
             {.Crystals = 10, .TimeWarpSeconds = 100, .TokenId = 0, .TokenCount = 1, .BoostMultiplier = 2}},
        {.CopiedTankId = copiedType,
         .ActualTankId = static_cast<int>(VehicleType::PANZER1),
         .TankIconUrl = Address("00_panzer1_logo.png"),
         .UnlockCost = 1,
         .Prize = {.Crystals = 100, .TimeWarpSeconds = 1000, .TokenId = 0, .TokenCount = 2}},
    };
    return data;
}

} // namespace

// The event lasts from now to now plus one day. IsCurrent excludes both ends, so it is not yet
// current at the very moment passed in.
TestEvent::TestEvent(DateTime now)
    : Dates{.StartTime = now, .EndTime = now + std::chrono::days(1)},
      Data(MakeData()), Tokens{{.Id = 0,
                                .IconUrl = Address("00_token_icon.png"),
                                .Name = "Test Token",
                                .Description = "Lorem ipsum dolor"}}
{
}
