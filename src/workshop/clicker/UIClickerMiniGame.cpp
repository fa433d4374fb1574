/*
 * Runs the challenge as a cycle in which timer holds one routine at a time: first the wait and the
 * offer, then, if the player starts, the tapping round. Once that routine has ended or been
 * stopped, OnFrame begins the next wait. A passed round boosts cash and sets ChallengePassedTime,
 * from which ProductionIncrease works out its factor.
 */
#include "workshop/clicker/UIClickerMiniGame.h"

#include "engine/sound/AudioManager.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SavedState.h"

#include <fmt/format.h>

namespace {

// The first id after those of the boosts that are sold.
constexpr BoostId CHALLENGE_BOOST_ID = 9;

} // namespace

int UIClickerMiniGame::ProductionIncrease() const
{
    // With a boostDuration of 5, a challenge passed four minutes ago still counts; from exactly
    // five minutes on the factor is 1.
    const bool lasts =
        ChallengePassedTime && Now() - *ChallengePassedTime < std::chrono::minutes(boostDuration);
    return lasts ? challengeRewardBoost : 1;
}

// However a challenge ended, the wait for the next one begins.
void UIClickerMiniGame::OnFrame()
{
    if (!IsRoutineRunning(timer) && SavedState::Instance()->IsTutorialFinished())
        timer = StartRoutine(MiniGameWaitTimer());
}

void UIClickerMiniGame::OpenChallengeWindow()
{
    clicks = 0;
    clicksCounter = fmt::format("x{} BOOST - tap {} times in {} seconds", challengeRewardBoost,
                                challengeClicks, challengeTime);
    timerText = "";
    isResultShown = false;
    canSkip = true;
    isOpen = true;
}

void UIClickerMiniGame::OnChallengeButtonStartClick()
{
    // The first click only starts the round and is not counted, so ten clicks leave clicks at 9.
    if (std::exchange(challengeStarted, true)) {
        canSkip = false;
        clicks = clicks + 1;
    } else {
        // Left running, the wait routine would close the window in the middle of the round.
        StopRoutine(timer);
        timer = StartRoutine(MiniGameClickTimer());
    }
    clicksCounter = fmt::format("Taps: {}", *clicks);
}

void UIClickerMiniGame::OnSkipButtonClick()
{
    // Once a result is shown, the next wait may already be running in timer, and Abandon would
    // start it over.
    if (isResultShown)
        isOpen = false;
    else
        Abandon();
}

Routine UIClickerMiniGame::MiniGameWaitTimer()
{
    co_await Wait(challengeDelay);
    OpenChallengeWindow();
    for (int left = challengeSkipTime; left > 0; --left) {
        timerText = fmt::format("You will miss the challenge in: {} sec.", left);
        co_await SecondInSight();
    }
    isOpen = false;
}

Routine UIClickerMiniGame::MiniGameClickTimer()
{
    for (int left = challengeTime; left >= 0; --left) {
        timerText = fmt::format("Time left: {}", left);
        co_await SecondInSight();
    }
    ShowResult();
}

// Behind another window the challenge could only be missed, so its time runs only while it is in sight, once
// the tapping has begun as well as before.
Suspension UIClickerMiniGame::SecondInSight()
{
    // Each suspension counts from zero. With frames of 0.4 seconds in sight it ends on the third,
    // at 1.2, and the surplus is not carried over.
    return Suspension([this, seen = 0.0](float frameTime) mutable {
        if (isInSight)
            seen += frameTime;
        return seen >= 1;
    });
}

void UIClickerMiniGame::ShowResult()
{
    // Reset so that the first click of the next challenge starts a round instead of counting as a
    // tap.
    challengeStarted = false;
    if (clicks < challengeClicks) {
        clicksCounter = "Too slow!";
    } else {
        GrantBoost();
        clicksCounter =
            fmt::format("Success! Production x{} for {} min.", challengeRewardBoost, boostDuration);
    }
    // Only whole minutes are shown: a delay of 150 seconds reads as 2 min.
    timerText = fmt::format("Next challenge in {} min.", static_cast<int>(challengeDelay / 60));
    isResultShown = true;
    canSkip = true;
}

void UIClickerMiniGame::GrantBoost()
{
    const TimeSpan duration = std::chrono::minutes(boostDuration);
    // Starts the period that ProductionIncrease measures, which is as long as the boost set on
    // cash below.
    ChallengePassedTime = Now();
    CurrencyController::Instance()->Cash().BoostController.SetBoost(CHALLENGE_BOOST_ID, challengeRewardBoost,
                                                                    duration, Now() + duration);
    AudioManager::Instance()->PlaySound("BoostUseSound");
}

void UIClickerMiniGame::Abandon()
{
    // With no routine left in timer, OnFrame starts a full new wait.
    StopRoutine(timer);
    challengeStarted = false;
    isOpen = false;
}
