#pragma once

#include "engine/scene/Scene.h"

// The entry to the tapping contest. The record and the time of the last attempt are in SavedState.
class UIBlitz : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isButtonShown)
    STATE(bool, isFirstTimeWindowOpen)
    STATE(bool, isBeatRecordWindowOpen)
    STATE(int, tapsToWin)

public:
    static constexpr int TAPS_TO_BEAT = 50;
    // So many taps beyond the record win the second prize too.
    static constexpr int SECOND_PRIZE_LEAD = 5;
    static constexpr std::chrono::seconds BLITZ_TAPPING_TIME{10};
    static constexpr std::chrono::seconds BLITZ_COOLDOWN = std::chrono::minutes(10);

    static int TapsToWin();

    bool IsBlitzAvailable() const;
    Q_INVOKABLE void OpenBlitzWindow();
    Q_INVOKABLE void CloseBlitzWindow();

private:
    void OnFrame() override;

    double secondsSinceLoad = 0;
};
