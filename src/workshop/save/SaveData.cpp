#include "workshop/save/SaveData.h"

#include "engine/Engine.h"
#include "engine/text/StringUtils.h"
#include "workshop/links/CampaignLink.h"
#include "workshop/links/EventLink.h"
#include "workshop/links/EventStateLink.h"
#include "workshop/links/RemoteSaveKeystore.h"
#include "workshop/save/SaveFormat.h"
#include "workshop/save/SaveKeys.h"
#include "workshop/save/SaveReader.h"
#include "workshop/save/SaveWriter.h"
#include "workshop/startup/Init.h"

using namespace SaveKeys;

namespace {

// What no save writes until the campaign has been opened.
constexpr std::array<std::string_view, 8> CAMPAIGN_KEYS{TAP_TO_ATTACK,
                                                        CAMPAIGN_PROGRESS,
                                                        CAMPAIGN_TUTORIAL,
                                                        OFFLINE_MAX_COIN_TIME,
                                                        OFFLINE_COIN_MULTIPLIER,
                                                        CAMPAIGN_SELECTED_LEVEL,
                                                        CAMPAIGN_FIRST_ACTIVATION,
                                                        CAMPAIGN_NEXT_FREE_WARP_TIME};

SettingsStore& Store()
{
    return Engine::Get().store;
}

void DeleteKeys(std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys)
        Store().DeleteKey(key);
}

// Null without a current event.
EventStateLink* CurrentEventState()
{
    return Scene::Use<EventLink>().Current() ? Scene::Find<EventStateLink>() : nullptr;
}

// The workshop earns nothing during a visit to the campaign, and is paid for it when the visit ends. For as
// long as this lives, its currencies hold that pay, so that a game which ends first finds it in the save.
class CampaignVisitPay {
public:
    CampaignVisitPay(const CampaignRecord& campaign, DateTime until)
    {
        if (!Scene::Use<CampaignLink>().IsOpen() || !campaign.lastTimeOffline)
            return;
        // In whole seconds, or every save would have something new to flush.
        const auto visit = std::chrono::floor<std::chrono::seconds>(until - *campaign.lastTimeOffline);
        for (Currency* currency : Init::GetConstructionCurrencies()) {
            before.push_back({currency, currency->OfflineAmount, currency->OfflineTime});
            currency->AddTimeOffline(Engine::Get().clock.UtcNow() - visit);
        }
    }
    CampaignVisitPay(const CampaignVisitPay&) = delete;
    ~CampaignVisitPay()
    {
        for (Earnings& earnings : before) {
            earnings.currency->OfflineAmount = std::move(earnings.amount);
            earnings.currency->OfflineTime = earnings.time;
        }
    }

private:
    struct Earnings {
        Currency* currency;
        BigNumber amount;
        TimeSpan time;
    };
    std::vector<Earnings> before;
};

} // namespace

DateTime SaveData::FirstLaunchDate()
{
    std::optional<DateTime> date;
    if (const std::string& text = Store().GetString(FIRST_LAUNCH_TIME); !StringUtils::IsBlank(text))
        Log::Attempt([&] { date = SaveFormat::ReadTime(text); });
    if (!date) {
        date = Now();
        SavePlayerPref(FIRST_LAUNCH_TIME, SaveFormat::Write(date));
    }
    return *date;
}

void SaveData::SavePlayerPref(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}

void SaveData::OnCreate()
{
    Listen(Engine::Get().OnPaused, &SaveData::OnPaused);
    Listen(Engine::Get().OnQuit, [this] { Save(Urgency::NOW); });
}

void SaveData::OnFrame()
{
    timeToNextSave -= FrameTime();
    if (timeToNextSave <= 0)
        Save();
}

// A paused game may be ended without notice.
void SaveData::OnPaused(DateTime since)
{
    pausedSince = since;
    Save(Urgency::NOW);
}

void SaveData::TryLoadPrefs(std::function<void()> onFinished)
{
    SaveReader reader(SavedGame::Find(), Store());
    lastTimeOffline = reader.LoadMainPrefs();

    auto finish = Callback([this, faults = reader.Faults(), onFinished = std::move(onFinished)] {
        FinishLoad(faults);
        if (onFinished)
            onFinished();
        // Only now, since the caller credits the time since the old save, which the new one moves on.
        if (!faults.empty())
            Save();
    });
    if (EventStateLink* eventState = CurrentEventState())
        eventState->LoadEventState(std::move(finish));
    else
        finish();
}

void SaveData::FinishLoad(const std::vector<SaveFault>& faults)
{
    if (!faults.empty())
        DiscardUnreadableSave(faults);
    FirstLaunchDate();
    prefsLoaded = true;
    OnLoaded.Raise();
}

void SaveData::TryLoadCampaignPrefs()
{
    if (!Scene::Find<CampaignLink>())
        return;
    const SavedGame game = SavedGame::Find();
    game.state.campaign.lastTimeOffline = lastTimeOffline;
    SaveReader reader(game, Store());
    reader.LoadCampaignPrefs();
    if (!reader.Faults().empty()) {
        DiscardUnreadableSave(reader.Faults());
        FirstLaunchDate();
        Save();
    }
}

// The first-launch date goes with the rest, so that at the next start the cloud's copy is the longer game.
void SaveData::DiscardUnreadableSave(const std::vector<SaveFault>& faults)
{
    wasUnreadable = true;
    for (const auto& [key, message] : faults)
        Log::Error(fmt::format("Save file corrupted. Creating new save. {} (in {})", message, key));
    if (!Store().CopyAside("unreadable"))
        return;

    std::map<std::string_view, std::string> campaign;
    for (const std::string_view key : CAMPAIGN_KEYS)
        if (Store().HasKey(key) && std::ranges::count(faults, key, &SaveFault::key) == 0)
            campaign[key] = Store().GetString(key);
    Store().DeleteAll();
    for (const auto& [key, value] : campaign)
        SavePlayerPref(key, value);
}

void SaveData::ResetToDefaults()
{
    prefsLoaded = false;
    wasUnreadable = false;
    lastTimeOffline.reset();
    SavedGame::Find().ResetToDefaults();
    if (EventStateLink* eventState = CurrentEventState())
        eventState->ResetEventState();
}

void SaveData::Save(Urgency urgency)
{
    if (!prefsLoaded)
        return;
    const SavedGame game = SavedGame::Find();
    SaveWriter writer(game, Store());
    if (Scene::Find<CampaignLink>())
        writer.SaveCampaignPrefs();
    // Nothing is produced during a pause, so a game that ends in one has been away since it began.
    const DateTime time = Engine::Get().IsPaused() ? pausedSince : Now();
    const CampaignVisitPay visitPay(game.state.campaign, time);
    writer.SaveMainPrefs(time);
    // At once, for a purchase in the event; its writer keeps a state that has not changed off the disk.
    if (EventStateLink* eventState = CurrentEventState())
        Log::Attempt([&] { eventState->SaveEventState(); });
    timeToNextSave = SAVE_INTERVAL;
    if (urgency == Urgency::ONCE_A_SECOND && !IsFlushDue())
        return;

    Store().Flush();
    lastFlush = Now();
    if (!wasUnreadable)
        Scene::Use<RemoteSaveKeystore>().SaveToCloud();
}

// Some callers save in every frame. A new time alone, and the pay for it that a campaign visit holds, are
// worth the wear of the disk and the traffic to the cloud only once a second.
bool SaveData::IsFlushDue() const
{
    return Store().HasChangesBesides(TIME) ||
           std::chrono::abs(Now() - lastFlush) >= FromSeconds(SAVE_INTERVAL);
}

void SaveData::DeleteOfflineProductionPrefs()
{
    // Or a campaign opened later in this run would pay for the time since the previous one.
    lastTimeOffline.reset();
    DeleteKeys({OFFLINE_MONEY, OFFLINE_MONEY_TIME, OFFLINE_MAX_CASH_TIME, OFFLINE_CASH_MULTIPLIER});
}

void SaveData::DeleteCampaignSave()
{
    DeleteKeys({TAP_TO_ATTACK, OFFLINE_COINS, OFFLINE_COINS_TIME, OFFLINE_MAX_COIN_TIME,
                OFFLINE_COIN_MULTIPLIER, CAMPAIGN_PROGRESS, CAMPAIGN_SELECTED_LEVEL,
                CAMPAIGN_FIRST_ACTIVATION});
}
