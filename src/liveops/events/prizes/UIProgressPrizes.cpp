/*
 * Builds one item for each part of a prize and later collects them together. GeneratePrizes comes
 * first, as CollectPrizes works on the prize and items it left.
 */
#include "liveops/events/prizes/UIProgressPrizes.h"

#include "engine/scene/Scene.h"
#include "engine/sound/AudioManager.h"
#include "workshop/economy/CurrencyController.h"

template <class Item>
Item& UIProgressPrizes::Generate(QQmlComponent* prefab)
{
    Item& item = Scene::Instantiate<Item>(prefab, prizesRoot);
    generatedPrizes.push_back(&item);
    return item;
}

void UIProgressPrizes::GeneratePrizes(EventPrize& prize)
{
    // Empties the list before destroying the items, so it never holds a destroyed one.
    for (UIProgressPrize* item : std::exchange(generatedPrizes, {}))
        Scene::Destroy(item);
    // Kept as a pointer, so the prize has to outlive its collection.
    eventPrize = &prize;

    if (prize.Crystals > 0)
        Generate<UIProgressPrizeCrystals>(crystalsPrizePrefab).Init(prize.Crystals);
    if (prize.TimeWarpSeconds > 0)
        Generate<UIProgressPrizeTimewarp>(timewarpPrizePrefab).Init(prize.TimeWarpSeconds);
    for (const EventBoost& boost : prize.Boosts)
        Generate<UIProgressPrizeBoost>(boostPrizePrefab)
            .Init(CurrencyController::Instance()->Cash(), boost.Multiplier, boost.Count);
    if (prize.TokenCount > 0)
        Generate<UIProgressPrizeToken>(tokenPrizePrefab).Init(prize.TokenId, prize.TokenCount);
}

void UIProgressPrizes::CollectPrizes()
{
    // Marks the prize as collected before anything is granted, so a repeated call pays nothing.
    if (!eventPrize || std::exchange(eventPrize->IsCollected, true))
        return;
    for (UIProgressPrize* item : generatedPrizes)
        Log::Attempt([item] { item->Collect(); });
    AudioManager::Instance()->PlaySound("WheelRewardSound");
    OnPrizeCollected.Raise();
}
