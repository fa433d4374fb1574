/*
 * Holds the prizes back until the window closes, by the player or on quitting. A boost is always
 * granted, a time warp only with the second prize.
 */
#include "workshop/blitz/UIBlitzResultWindow.h"

#include "engine/Engine.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"
#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

void UIBlitzResultWindow::OnCreate()
{
    // The save keeps the record, but not the prizes that wait here.
    Listen(Engine::Get().OnQuit, [this] {
        // A hidden window has nothing left to grant.
        if (!isVisible())
            return;
        // The prizes must be granted before the save.
        Close();
        SaveData::Instance()->Save();
    });
}

void UIBlitzResultWindow::Close()
{
    setVisible(false);
    GrantBoost();
    if (grantSecondPrize)
        GrantTimeWarp();
}

void UIBlitzResultWindow::GrantBoost()
{
    ++CurrencyController::Instance()->Cash().FreeBoost().Count;
    Q_EMIT boostGranted();
}

void UIBlitzResultWindow::GrantTimeWarp()
{
    UITimeWarpReceiveWindow::Instance()->Open(CurrencyController::Instance()->Cash(), timeWarpDuration);
}
