/*
 * Decides when the blitz button shows and which opening window appears, using the saved record and
 * time.
 */
#include "workshop/blitz/UIBlitz.h"

#include "workshop/save/SavedState.h"

#include <algorithm>

int UIBlitz::TapsToWin()
{
    return std::max(SavedState::Instance()->blitz.previousAttemptTaps, TAPS_TO_BEAT);
}

bool UIBlitz::IsBlitzAvailable() const
{
    // A reference, so the corrected time is written back to the saved state.
    if (std::optional<DateTime>& last = SavedState::Instance()->blitz.prevBlitzTime) {
        // A clock that was set back must not draw the wait out.
        last = std::min(*last, Now());
        return Now() - *last >= BLITZ_COOLDOWN;
    }
    // Without an earlier attempt, the wait counts from zero in frame time.
    return std::chrono::duration<double>(secondsSinceLoad) >= BLITZ_COOLDOWN;
}

void UIBlitz::OpenBlitzWindow()
{
    BlitzRecord& record = SavedState::Instance()->blitz;
    tapsToWin = TapsToWin();
    isBeatRecordWindowOpen = record.prevBlitzTime && record.previousAttemptTaps >= TAPS_TO_BEAT;
    isFirstTimeWindowOpen = !isBeatRecordWindowOpen;
    // Set only after the window is chosen, since that choice asks whether an earlier attempt
    // exists.
    record.prevBlitzTime = Now();
}

void UIBlitz::CloseBlitzWindow()
{
    isFirstTimeWindowOpen = false;
    isBeatRecordWindowOpen = false;
}

void UIBlitz::OnFrame()
{
    secondsSinceLoad += FrameTime();
    isButtonShown = IsBlitzAvailable();
}
