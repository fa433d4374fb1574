#include "app/developer/SkipFirstCampaign.h"

#include "engine/Engine.h"
#include "workshop/links/CampaignLink.h"
#include "workshop/save/SaveKeys.h"
#include "workshop/save/SavedState.h"

void SkipFirstCampaign::Skip()
{
    SavedState::Instance()->SetCampaignProgress(LEVELS);
    // Until the campaign's root exists no save writes its progress, and the root starts from the stored one.
    if (!Scene::Find<CampaignLink>())
        Engine::Get().store.SetString(SaveKeys::CAMPAIGN_PROGRESS, std::to_string(LEVELS));
}
