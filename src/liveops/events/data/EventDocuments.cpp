/*
 * Reads and writes the published event documents as JSON, checks whether an event can be played,
 * and turns its model into the EventData that the game runs on. FromJson and ToJson both go
 * through JsonRecord, which walks the key lists below, so one list serves both directions. The
 * event id is not in those lists, so whoever reads an EventDataModel has to set Id before ToData
 * copies it. RequirePlayable and ToData are separate steps: ToData casts vehicle ids without
 * checking them, so the check belongs before it.
 */
#include "liveops/events/data/EventDocuments.h"

#include "liveops/events/data/JsonRecord.h"

#include <charconv>
#include <set>

using CloudJson::Json;

// The first parameter is generic because the same list is called with a mutable record for reading
// and a const one for writing. The order of the calls is the order in which the keys are written.
template <>
constexpr auto JsonRecord::FIELDS<EventDateModel> = [](auto& dates, auto field) {
    field("start_time", dates.StartTime);
    field("end_time", dates.EndTime);
};

template <>
constexpr auto JsonRecord::FIELDS<EventOfferModel> = [](auto& offer, auto field) {
    field("background_url", offer.BackgroundUrl);
    field("icon_url", offer.IconUrl);
    field("amount", offer.Amount);
};

template <>
constexpr auto JsonRecord::FIELDS<EventSceneVariablesModel> = [](auto& scene, auto field) {
    field("sky_color", scene.SkyColor);
    field("ground_color", scene.GroundColor);
    field("effect_type", scene.EffectType);
    field("effect_color", scene.EffectColor);
    field("effect_speed", scene.EffectSpeed);
    field("effect_size", scene.EffectSize);
};

template <>
constexpr auto JsonRecord::FIELDS<EventUiGraphicsModel> = [](auto& urls, auto field) {
    // The keys come from EVENT_PICTURE_KEYS, so a picture added to that table is read and written
    // without a change here. Each entry holds a pointer to a member of EventGraphics, which also
    // applies to the derived model.
    for (const EventPictureKey& entry : EVENT_PICTURE_KEYS)
        field(entry.key, urls.*entry.picture);
};

template <>
constexpr auto JsonRecord::FIELDS<EventPrizeModel> = [](auto& prize, auto field) {
    field("crystals", prize.Crystals);
    field("time_warp_sec", prize.TimeWarpSeconds);
    field("token_id", prize.TokenId);
    field("token_count", prize.TokenCount);
    field("boost_multiplier", prize.BoostMultiplier);
};

template <>
constexpr auto JsonRecord::FIELDS<EventProgressModel> = [](auto& step, auto field) {
    field("copied_tank_id", step.CopiedTankId);
    field("actual_tank_id", step.ActualTankId);
    field("tank_icon_url", step.TankIconUrl);
    field("unlock_cost", step.UnlockCost);
    // A nested record: JsonRecord recurses into the prize's own list, and a missing prize leaves
    // one with default amounts.
    field("prize", step.Prize);
};

template <>
constexpr auto JsonRecord::FIELDS<EventDataModel> = [](auto& event, auto field) {
    field("title", event.Title);
    field("token_id", event.TokenId);
    field("intro_description", event.IntroDescription);
    field("intro_description_title", event.IntroDescriptionTitle);
    field("currency_name", event.CurrencyName);
    field("progress_description", event.ProgressDescription);
    field("tank_camo_url", event.TankCamoUrl);
    field("offer", event.Offer);
    field("scene_variables", event.Scene);
    field("ui_graphics", event.GraphicsUrls);
    field("progress_steps", event.ProgressSteps);
};

template <>
constexpr auto JsonRecord::FIELDS<EventTokenModel> = [](auto& token, auto field) {
    field("id", token.Id);
    field("icon_url", token.IconUrl);
    field("name", token.Name);
    field("description", token.Description);
};

namespace {

// "#RRGGBB" or "#RRGGBBAA". Anything else is white.
Color ParseColor(std::string_view text)
{
    constexpr Color WHITE{1, 1, 1, 1};
    // The length counts the '#', so 7 is six digits and 9 is eight. An empty text fails the first
    // test.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return WHITE;
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so the end is reached only if all
    // of them are digits: "#12G456" stops at the G and gives white. Eight digits just fill 32
    // bits, so the number cannot overflow.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        return WHITE;
    // Six digits get an opaque alpha, which puts both forms into the same layout: "#FF8000" is
    // read as 0xFF8000 and becomes 0xFF8000FF.
    if (text.size() == 7)
        rgba = rgba << 8 | 0xFF;
    // Shifts first, then masks one byte and scales it to 0..1. For 0xFF8000FF the channels are 1,
    // about 0.5, 0 and 1.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

EventSceneVariables ConvertSceneVariables(const EventSceneVariablesModel& scene)
{
    // Designated initializers must follow the order in which the target declares its members, so
    // size comes before speed here although the model has them the other way round. Any effect
    // type but the exact text "falling" means no particles.
    return {.SkyColor = ParseColor(scene.SkyColor),
            .GroundColor = ParseColor(scene.GroundColor),
            .EffectType = scene.EffectType == "falling" ? Particles::Falling : Particles::None,
            .EffectColor = ParseColor(scene.EffectColor),
            .EffectSize = scene.EffectSize,
            .EffectSpeed = scene.EffectSpeed};
}

EventPrize ConvertPrize(const EventPrizeModel& model)
{
    EventPrize prize{.Crystals = model.Crystals,
                     .TimeWarpSeconds = model.TimeWarpSeconds,
                     .TokenId = model.TokenId,
                     .TokenCount = model.TokenCount};
    // The document can name one boost per prize, and it counts as a single piece. A multiplier of
    // zero or less adds no entry, so Boosts stays empty.
    if (model.BoostMultiplier > 0)
        prize.Boosts.push_back({1, model.BoostMultiplier});
    return prize;
}

std::vector<EventProgress> ConvertProgressSteps(const std::vector<EventProgressModel>& models)
{
    std::vector<EventProgress> steps;
    steps.reserve(models.size());
    // The argument is built before the push, so steps is still empty for the first model alone:
    // three steps get true, false, false. The order of the document therefore decides which
    // vehicle the player starts with.
    for (const EventProgressModel& model : models)
        steps.push_back({.IsUnlocked = steps.empty(),
                         .CopiedTankType = static_cast<VehicleType>(model.CopiedTankId),
                         .ActualTankType = static_cast<VehicleType>(model.ActualTankId),
                         .Prize = ConvertPrize(model.Prize),
                         .UnlockCost = model.UnlockCost});
    return steps;
}

bool IsBuildable(int type)
{
    return std::ranges::count(BUILDABLE_VEHICLES, static_cast<VehicleType>(type)) > 0;
}

// The test vehicle has numbers to copy, but no model to show.
bool IsCopyable(int type)
{
    return IsBuildable(type) || static_cast<VehicleType>(type) == VehicleType::DEBUG;
}

} // namespace

Json EventDateModel::ToJson() const
{
    return JsonRecord::Write(*this);
}

EventDates EventDates::FromJson(const Json& json)
{
    // A null or a plain value is refused here, so a missing document is not mistaken for an empty
    // list of events.
    if (!json.is_structured())
        throw std::invalid_argument("The event dates are not an object.");
    EventDates dates;
    // A single entry that is null or malformed throws, and then no dates are returned at all.
    for (const auto& [id, entry] : CloudJson::Members(json))
        dates.entries.emplace_back(id, JsonRecord::Read<EventDateModel>(*entry));
    return dates;
}

Json EventDates::ToJson() const
{
    // Starting from an object makes an empty list come out as {} and not as null. Should an id
    // occur twice in entries, the later dates replace the earlier ones.
    Json json = Json::object();
    for (const auto& [id, entry] : entries)
        json[id] = entry.ToJson();
    return json;
}

EventDataModel EventDataModel::FromJson(const Json& json)
{
    return JsonRecord::Read<EventDataModel>(json);
}

Json EventDataModel::ToJson() const
{
    return JsonRecord::Write(*this);
}

// Stops at the first rule that is broken, so the message names one reason even if there are
// several.
void EventDataModel::RequirePlayable(const std::vector<std::string_view>& takenCurrencyNames) const
{
    // The names are compared exactly, including upper and lower case.
    if (std::ranges::count(takenCurrencyNames, CurrencyName) > 0)
        throw std::invalid_argument("Its currency name is taken.");
    // ConvertProgressSteps unlocks the first step, so without any step the player would have
    // nothing to start with.
    if (ProgressSteps.empty())
        throw std::invalid_argument("It has no steps.");
    std::set<int> shownTypes;
    for (const EventProgressModel& step : ProgressSteps) {
        // The copied type gives the numbers and may be the test vehicle; the actual type is the
        // one shown and has to be buildable.
        if (!IsCopyable(step.CopiedTankId) || !IsBuildable(step.ActualTankId))
            throw std::invalid_argument("It names an unknown vehicle type.");
        // insert reports false for a type that is already in the set. Only the shown types must
        // differ; several steps may copy the same vehicle, as the demo event's do.
        if (!shownTypes.insert(step.ActualTankId).second)
            throw std::invalid_argument("Two of its steps show the same vehicle.");
    }
}

// Leaves out the addresses: the graphics, the camo, the tank icons and the offer's two pictures
// stay in the model, to be taken from there. The times come from the separate dates document.
EventData EventDataModel::ToData(const EventDateModel& dates) const
{
    EventData event;
    event.EventId = Id;
    event.Title = Title;
    event.TokenId = TokenId;
    event.IntroDescription = IntroDescription;
    event.IntroDescriptionTitle = IntroDescriptionTitle;
    event.CurrencyName = CurrencyName;
    event.ProgressDescription = ProgressDescription;
    event.StartTime = dates.StartTime;
    event.EndTime = dates.EndTime;
    event.Scene = ConvertSceneVariables(Scene);
    event.Offer.Amount = Offer.Amount;
    event.ProgressSteps = ConvertProgressSteps(ProgressSteps);
    return event;
}

EventTokenModel EventTokenModel::FromJson(const Json& json)
{
    return JsonRecord::Read<EventTokenModel>(json);
}

Json EventTokenModel::ToJson() const
{
    return JsonRecord::Write(*this);
}
