#include "workshop/offline/AppPause.h"

#include "engine/Engine.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/links/CampaignLink.h"
#include "workshop/links/EventLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/screen/MainUI.h"
#include "workshop/startup/Init.h"

#include <algorithm>

namespace {

void ResumeWorkshop(DateTime pauseStart)
{
    const std::vector<Currency*> currencies = Init::GetConstructionCurrencies();
    for (Currency* currency : currencies) {
        const bool isCash = currency == &CurrencyController::Instance()->Cash();
        currency->AddTimeOffline(isCash ? pauseStart
                                        : std::max(pauseStart, Scene::Use<EventLink>().Current()->StartTime));
    }
    // Start-up ends by opening the window itself.
    if (const Init* startUp = Init::Instance(); !startUp || startUp->IsFinished())
        MainUI::Instance()->OpenOfflineEarningsWindow(currencies);
}

} // namespace

void AppPause::OnCreate()
{
    Listen(Engine::Get().OnPaused, &AppPause::OnPaused);
    Listen(Engine::Get().OnResumed, &AppPause::OnResumed);
}

void AppPause::OnPaused(DateTime since)
{
    // Until the save is loaded, a pause is part of the time since that save, which start-up pays.
    if (IsComponentEnabled() && SaveData::Instance()->IsLoaded())
        pauseStart = since;
}

void AppPause::OnResumed()
{
    const std::optional<DateTime> since = std::exchange(pauseStart, std::nullopt);
    if (!since || !IsComponentEnabled())
        return;
    CampaignLink& campaign = Scene::Use<CampaignLink>();
    if (!campaign.IsOpen())
        return ResumeWorkshop(*since);
    // The workshop gets this time, with the rest of the visit, when the campaign closes.
    CurrencyController::Instance()->Coins().AddTimeOffline(*since);
    campaign.OpenCampaignOfflineEarningsWindow();
}
