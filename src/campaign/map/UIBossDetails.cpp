/*
 * Fills the texts from the level's downloader when enabled and again when the level id changes. An
 * id without a downloader leaves the previous texts standing.
 */
#include "campaign/map/UIBossDetails.h"

#include "campaign/root/CampaignController.h"
#include "core/numbers/MathUtils.h"

#include <fmt/format.h>

void UIBossDetails::OnEnable()
{
    const LevelDownloader* downloader = CampaignController::Instance()->GetLevelDownloader(levelId);
    if (!downloader)
        return;
    levelName = fmt::format("Level {}", levelId);
    bossName = downloader->level.bossName;
    bossReward = MathUtils::PrefixBigNumber(downloader->level.bossReward);
}
