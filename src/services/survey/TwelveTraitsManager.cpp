/*
 * Runs the survey from invitation to reward. Taking it opens the host's page or, without a host, a
 * panel in the game, and a token comes back through ProcessDeepLinkManager. The token counts only
 * if it decrypts to the player id computed here, and even then it merely brings up the completion
 * prompt. The reward is paid by that prompt's button, guarded by a flag in the saved state.
 */
#include "services/survey/TwelveTraitsManager.h"

#include "core/crystals/CrystalsController.h"
#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/text/StringUtils.h"
#include "services/database/DatabaseManager.h"
#include "services/survey/Encryptions.h"
#include "services/survey/ProcessDeepLinkManager.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include <fmt/format.h>

namespace {

constexpr std::chrono::days DAYS_TO_PROMPT{3};
constexpr int REWARD_CRYSTALS = 5;
constexpr int REWARD_BOOST = 4;
constexpr int REWARD_WARP_SECONDS = 600;

// A random id that is kept in the data folder.
std::string RequestAdvertisingId()
{
    Engine& engine = Engine::Get();
    const std::filesystem::path file = engine.dataFolder->Path() / "advertising-id";
    std::string id = Files::Read(file).value_or("");
    // A missing or empty file gets a new id of 16 hexadecimal digits, stored at once, because a
    // returning token is compared with the same id later.
    if (id.empty()) {
        id = fmt::format("{:016x}", engine.chance.Below(UINT64_MAX));
        Files::Replace(file, id);
    }
    Log::Info("advertisingId " + id + " False ");
    return id;
}

const std::string& Key()
{
    return Engine::Get().settings.Get("survey_key");
}

bool& IsCompleted()
{
    return SavedState::Instance()->isSurveyCompleted;
}

} // namespace

void TwelveTraitsManager::Init()
{
    Log::Info("12 Traits init");
    isSurveyPromptShown = Now() - SaveData::FirstLaunchDate() > DAYS_TO_PROMPT && !IsCompleted();
    // A save from the cloud may have had its reward on another device.
    Listen(SaveData::Instance()->OnLoaded, [this] {
        if (IsCompleted())
            Close();
    });
}

std::string TwelveTraitsManager::EncryptPlayerId(const std::string& advertisingId)
{
    // What remains cannot break up the link's query, as an ampersand would. The check in
    // OnSurveyCompleted relies on the same id giving the same result here.
    static const QRegularExpression UNWANTED("[^a-zA-Z0-9 -]");
    return ToQString(DatabaseManager::Cipher().Crypt(advertisingId)).remove(UNWANTED).toStdString();
}

void TwelveTraitsManager::OnTakeSurveyButton()
{
    isSurveyPromptShown = false;
    const std::string& host = Engine::Get().settings.Get("survey_host");
    isOwnSurveyShown = host.empty();
    if (!host.empty())
        QDesktopServices::openUrl(QUrl(ToQString(fmt::format(
            "{}{}/s3/kestrune-marrowfield?playerid={}", host.starts_with("https://") ? "" : "https://", host,
            EncryptPlayerId(RequestAdvertisingId())))));
}

// Ends as a real survey does, by handing back a link.
void TwelveTraitsManager::FinishOwnSurvey()
{
    isOwnSurveyShown = false;
    ProcessDeepLinkManager::Instance()->OnDeepLinkActivated(
        "marrowfield://survey?token=" +
        Encryptions::EncryptToHex(EncryptPlayerId(RequestAdvertisingId()), Key()));
}

void TwelveTraitsManager::OnSurveyCompleted(const std::string& token)
{
    // The token arrives as "token=4a6f", so the piece after the first equals sign is what gets
    // decrypted.
    const auto pieces = StringUtils::Split(token, '=');
    if (IsCompleted() || pieces.size() < 2)
        return;
    const std::optional<std::string> playerId = Encryptions::DecryptToString(pieces[1], Key());
    if (!playerId || *playerId != EncryptPlayerId(RequestAdvertisingId()))
        return;
    Log::Info("IDs Matched");
    // The completion flag is not set yet, so a game closed before the button is pressed has not
    // used up the reward.
    Close();
    isSurveyCompletedPromptShown = true;
}

void TwelveTraitsManager::OnSurveyCompletedButton()
{
    isSurveyCompletedPromptShown = false;
    // Sets the flag and tests its old value in one step, so a second press pays nothing, nor does
    // one after loading a save that already had the reward.
    if (std::exchange(IsCompleted(), true))
        return;
    CrystalsController::Instance()->AddCrystals(REWARD_CRYSTALS, "12traits_survey_complete");
    Currency& cash = CurrencyController::Instance()->Cash();
    const std::span<InventoryBoost> boosts = cash.InventoryBoosts();
    // Raises the count of an existing fourfold boost; where there is none, the rest of the reward
    // is still paid.
    const auto boost = std::ranges::find(boosts, Decimal(REWARD_BOOST), &InventoryBoost::Multiplier);
    if (boost != boosts.end() && boost->Count < INT_MAX)
        ++boost->Count;
    cash.Add(cash.CalculateTimeWarp(REWARD_WARP_SECONDS));
    // Saving comes last, so that the flag and the whole reward are written together.
    SaveData::Instance()->Save();
}

void TwelveTraitsManager::Close()
{
    isSurveyPromptShown = false;
    isOwnSurveyShown = false;
}
