/*
 * Shows the time left of the starter pack's sale as text and as a share, which is 0.25 at 12 h of
 * 48 h, and renews both when the whole second changes.
 */
#pragma once

#include "core/numbers/MathUtils.h"
#include "liveops/offers/UIStarterPack.h"

// Counts the starter pack's sale down.
class UIStarterPackTimer : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, starterPackTimeRemainingText)
    STATE(double, shareLeft)

private:
    // Brings the text up to date at once, without waiting for the next frame.
    void OnEnable() override { OnFrame(); }
    void OnFrame() override
    {
        const auto left = std::chrono::floor<std::chrono::seconds>(UIStarterPack::TimeRemaining());
        if (!shownTimeLeft.Changed(left))
            return;
        starterPackTimeRemainingText = MathUtils::FormatTime(left);
        shareLeft = TotalSeconds(left) / TotalSeconds(UIStarterPack::PROMOTION_DURATION);
    }

    Memo<std::chrono::seconds> shownTimeLeft;
};
