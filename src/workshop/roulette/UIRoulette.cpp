/*
 * Runs the prize wheel from the scene's list of prizes to the granted reward. OnCreate fills the
 * weighted draw, Spin draws the prize and plans a course that ends on its segment, and OnFrame
 * turns the wheel along it. FinishSpin then hands the prize to OnSpinComplete, which grants and
 * reports it. A value in spin means that the wheel is turning, and this blocks a second spin. The
 * number of free spins lives in SavedState, and shownFreeSpins only mirrors it.
 */
#include "workshop/roulette/UIRoulette.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/crystals/CrystalsController.h"
#include "engine/Engine.h"
#include "engine/sound/AudioManager.h"
#include "workshop/economy/CrystalPurchase.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"
#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

void UIRoulette::OnCreate()
{
    // The position in the list becomes the segment, so the order of the prizes has to match the
    // picture of the wheel.
    for (int segment = 0; segment < prizes.size(); ++segment) {
        const QVariantMap prize = prizes[segment].toMap();
        randomizer.Add(
            {static_cast<PrizeType>(prize["prizeType"].toInt()), prize["prizeAmount"].toInt(), segment},
            prize["weight"].toInt());
    }
    Listen(watchAdButton->OnAdWatched, &UIRoulette::OnAdWatched);
    // The spin has been paid for, and the save does not keep it.
    Listen(Engine::Get().OnQuit, [this] {
        if (!spin)
            return;
        FinishSpin();
        // SaveData saves on quitting too, but its listener may have run before this prize was
        // granted.
        SaveData::Instance()->Save();
    });
}

int UIRoulette::FreeSpins()
{
    return SavedState::Instance()->freeSpin.Value;
}

void UIRoulette::SetFreeSpins(int count)
{
    SavedState::Instance()->freeSpin.Value = count;
    UpdateVisuals();
}

void UIRoulette::AddFreeSpins(int count)
{
    // Stops at the largest int instead of overflowing: with 2 below that limit and a count of 5,
    // the old number is first lowered to 5 below it. A negative count is simply added, so 10 and
    // -3 give 7; max keeps it from overflowing the subtraction.
    SetFreeSpins(std::min(FreeSpins(), std::numeric_limits<int>::max() - std::max(count, 0)) + count);
}

void UIRoulette::UpdateVisuals()
{
    shownFreeSpins = FreeSpins();
}

void UIRoulette::OnBuyClick()
{
    // The wheel is checked before the payment, or crystals would be taken for a spin that Spin
    // then refuses.
    if (!spin &&
        CrystalPurchase::Pay(spinCost, "buy_spin", [] { AnalyticsEvents::buy_spin_diamond.Raise(); }))
        Spin();
}

void UIRoulette::OnAdWatched()
{
    AnalyticsEvents::ad_watched_spin.Raise();
    Spin();
}

void UIRoulette::Spin()
{
    if (spin)
        return;
    AudioManager::Instance()->PlaySound("WheelSpinSound");
    if (FreeSpins() > 0)
        SetFreeSpins(FreeSpins() - 1);

    // The result is settled here; the animation only leads up to it.
    const Prize& prize = randomizer.Draw(Engine::Get().chance);
    const WheelSpin::Timing timing{spinSpeedUpAnimationDuration, spinAnimationDuration, spinLoops,
                                   spinSlowDownAnimationDuration};
    // Where the segment lies on the wheel: with 8 prizes, segment 2 is at 360 * 2 / 8 = 90
    // degrees.
    const double targetAngle = 360.0 * prize.segment / static_cast<double>(prizes.size());
    spin = RunningSpin{WheelSpin(timing, wheelAngle, targetAngle), prize};
    isSpinning = true;
    wonSegment = -1;
}

void UIRoulette::OnFrame()
{
    // Done in each frame, so that a number changed directly in SavedState is shown too.
    UpdateVisuals();
    if (!spin)
        return;
    spin->time += FrameTime();
    wheelAngle = spin->course.AngleAt(spin->time);
    // The last frame usually passes the end a little, but AngleAt holds the final angle from there
    // on.
    if (spin->time >= spin->course.Duration())
        FinishSpin();
}

void UIRoulette::FinishSpin()
{
    // Copied, because the reset destroys the original. The reset comes before the grant, so that a
    // grant that throws is not repeated in the next frame.
    const Prize prize = spin->prize;
    spin.reset();
    isSpinning = false;
    OnSpinComplete(prize);
}

void UIRoulette::OnSpinComplete(const Prize& prize)
{
    AudioManager::Instance()->PlaySound("WheelRewardSound");
    wonSegment = prize.segment;
    AnalyticsEvents::spin.Raise(Grant(prize));
}

std::string UIRoulette::Grant(const Prize& prize)
{
    switch (prize.prizeType) {
    case SPINS: AddFreeSpins(prize.prizeAmount); return fmt::format("free_spins_{}", prize.prizeAmount);
    case BOOST_X2: return GrantBoost(BOOST_ID_X2_S30);
    case BOOST_X4: return GrantBoost(BOOST_ID_X4_S30);
    case BOOST_X6: return GrantBoost(BOOST_ID_X6_S30);
    case TIME_WARP:
        // The warp is handed to its own window, with the amount in seconds: 600 is reported as
        // timewarp_600s.
        UITimeWarpReceiveWindow::Instance()->Open(CurrencyController::Instance()->Cash(), prize.prizeAmount);
        return fmt::format("timewarp_{}s", prize.prizeAmount);
    case CRYSTALS:
        CrystalsController::Instance()->AddCrystals(prize.prizeAmount, "spin_win_X");
        crystalsAnimation->EmitInstance();
        return fmt::format("crystals_{}", prize.prizeAmount);
    }
    // Reached when the scene's number for the type, cast in OnCreate, fits no case, such as 6.
    throw std::out_of_range("The roulette has no such type of prize.");
}

// The prize's amount plays no part here, since the id settles both multiplier and length. The 30s
// in the reported name is fixed text and has to be kept in step with shortBoosts.
std::string UIRoulette::GrantBoost(BoostId id)
{
    UserBoost& boost = GetBoost(id);
    CurrencyController::Instance()->Cash().BoostController.StartOrExtendBoost(boost);
    boostWon(boost.Multiplier.ToInt());
    return fmt::format("boost_x{}_30s", boost.Multiplier.ToString());
}

// Answers the element of shortBoosts itself and not a copy, so the boost controller is given an
// object that lives as long as the roulette.
UserBoost& UIRoulette::GetBoost(BoostId id)
{
    const auto found = std::ranges::find(shortBoosts, id, &UserBoost::Id);
    if (found == shortBoosts.end())
        throw std::out_of_range(fmt::format("The roulette has no boost with id {}.", id));
    return *found;
}
