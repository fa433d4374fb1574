/*
 * Runs an attempt as a chain of routines: the countdown awaits the tapping, which ends in the
 * verdict. The verdict compares the taps with the saved record, picks the window to show and
 * stores a winning count as the new record.
 */
#include "workshop/blitz/UIBlitzTapWindow.h"

#include "core/analytics/AnalyticsEvents.h"
#include "workshop/blitz/UIBlitz.h"
#include "workshop/save/SavedState.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

void UIBlitzTapWindow::OnEnable()
{
    BlitzRecord& blitz = SavedState::Instance()->blitz;
    blitz.prevBlitzTime = Now();
    previousAttemptText = fmt::format("Your previous record: {}", blitz.previousAttemptTaps);

    // A stored record may be any number.
    const int record =
        std::min(blitz.previousAttemptTaps, std::numeric_limits<int>::max() - UIBlitz::SECOND_PRIZE_LEAD);
    // A record of 60 gives a bar of 65 taps with the boost at 50/65, about 0.77. Without a record
    // the bar is 50 long and the boost stands at its end.
    maxTaps = std::max(record + UIBlitz::SECOND_PRIZE_LEAD, UIBlitz::TAPS_TO_BEAT);
    doubleBoostPosition = static_cast<double>(UIBlitz::TAPS_TO_BEAT) / maxTaps;
    taps = 0;
    StartRoutine(Countdown());
}

Routine UIBlitzTapWindow::Countdown()
{
    isTapping = false;
    for (int count = 3; count >= 0; --count) {
        countdownText = std::to_string(count);
        co_await Wait(1);
    }
    co_await TappingRoutine();
}

Routine UIBlitzTapWindow::TappingRoutine()
{
    isTapping = true;
    for (auto left = UIBlitz::BLITZ_TAPPING_TIME.count(); left >= 0; --left) {
        timeLeftText = fmt::format("Time left: {}s", left);
        co_await Wait(1);
    }
    ShowResult();
    setVisible(false);
}

void UIBlitzTapWindow::ShowResult()
{
    // Equalling the target is enough to win.
    if (taps < UIBlitz::TapsToWin()) {
        AnalyticsEvents::blitz_lose.Raise();
        blitzLoseWindow->setVisible(true);
        return;
    }
    int& record = SavedState::Instance()->blitz.previousAttemptTaps;
    // With a record of 60, 64 taps win one prize and 65 win both. A first win has no record to
    // beat, so it earns one.
    const bool winsBoth = record > 0 && taps - record >= UIBlitz::SECOND_PRIZE_LEAD;
    blitzWinWindow->grantSecondPrize = winsBoth;
    (winsBoth ? AnalyticsEvents::blitz_win_double_prize : AnalyticsEvents::blitz_win_single_prize).Raise();
    // Overwritten only after the lead over the old record has been taken.
    record = taps;
    blitzWinWindow->setVisible(true);
}
