/*
 * Books the reward as pending on opening and pays it on closing; a watched advertisement books it
 * once more and closes.
 */
#include "campaign/rewards/UIBossRewardScreen.h"

#include "campaign/income/CoinShower.h"
#include "core/numbers/MathUtils.h"
#include "workshop/save/SaveData.h"

void UIBossRewardScreen::Open(std::string_view bossName, const BigNumber& bossReward)
{
    RequireInitialized(currency != nullptr);
    reward = bossReward;
    currency->PendingAmount += reward;
    bossNameText = bossName;
    rewardText = MathUtils::PrefixBigNumber(reward);
    isOpen = true;
}

void UIBossRewardScreen::Close()
{
    isOpen = false;
    // Taking the amount out leaves zero behind, so a second close pays nothing more.
    currency->Add(std::exchange(currency->PendingAmount, BigNumber::ZERO));
    PlayCoinShower();
    SaveData::Instance()->Save();
}

void UIBossRewardScreen::OnAdWatched()
{
    currency->PendingAmount += reward;
    Close();
}
