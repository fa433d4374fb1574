/*
 * Takes a level from a missing container to a playable battle. Download asks for the container's
 * size, fetches it, has the campaign add it and then open the level. Battle builds the controller
 * from the template that has arrived by then.
 */
#include "campaign/root/LevelDownloader.h"

#include "campaign/root/CampaignController.h"
#include "campaign/root/ContentUpdate.h"
#include "campaign/tutorial/TutorialLevelController.h"
#include "engine/downloads/DownloadManager.h"

LevelController* LevelDownloader::Battle()
{
    // Covers two cases: a battle already made is returned, and without a template the pointer is
    // still null.
    if (levelController || !level.levelTemplate)
        return levelController.get();

    if (level.id == TutorialLevelController::LEVEL_ID)
        levelController = std::make_unique<TutorialLevelController>(*level.levelTemplate, campaign.Context(),
                                                                    CampaignController::TutorialStatus());
    else
        levelController = std::make_unique<LevelController>(*level.levelTemplate, campaign.Context());
    // The flag may have been set before the battle existed, so it is handed on here.
    levelController->IsObjectiveComplete = isObjectiveComplete;
    return levelController.get();
}

void LevelDownloader::SetObjectiveComplete(bool complete)
{
    isObjectiveComplete = complete;
    if (levelController)
        levelController->IsObjectiveComplete = complete;
}

void LevelDownloader::Clear()
{
    // Tests the pointer and does not call Battle(), which would make a battle just to clear it.
    if (levelController)
        levelController->ClearLevel();
}

void LevelDownloader::Download()
{
    ContentUpdate::Begin();
    // The guard ties the callback to this object's lifetime, as it captures this.
    const auto onError = lifetime.Guard([this](const std::string&) { OnDownloadFailed(); });
    const auto download = [this, onError](const std::string& name, std::int64_t /*size*/) {
        DownloadManager::Instance()->DownloadAsync<LevelsContainer>(
            name, lifetime.Guard([this](const auto& container) { OnDownloaded(*container); }),
            ContentUpdate::ShowProgress, onError);
    };
    DownloadManager::Instance()->GetPrefabRequiredDownloadSize(level.campaignPrefabName,
                                                               lifetime.Guard(download), onError);
}

void LevelDownloader::OnDownloaded(const LevelsContainer& container)
{
    // A container that lacks one of its levels is as good as none.
    Log::Attempt([&] { campaign.AddContainer(level.campaignPrefabName, container); });
    // The level is a reference, so a template set by AddContainer is visible here. If it is still
    // null, the container counts as a failed download and the player is offered a retry.
    if (!level.levelTemplate)
        return OnDownloadFailed();
    ContentUpdate::End();
    campaign.OpenLevel(level.id);
}

void LevelDownloader::OnDownloadFailed()
{
    // The retry starts again from the size request.
    ContentUpdate::Fail(lifetime.Guard([this] { Download(); }));
}
