#include "workshop/blitz/UIBlitzResultWindow.h"

#include "workshop/economy/CurrencyController.h"
#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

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
