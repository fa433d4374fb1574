#include "workshop/timewarp/UITimeWarpPaidWindow.h"

void UITimeWarpPaidWindow::OnCreate()
{
    Listen(watchAdButton->OnClick, [this] {
        RequireCurrency();
        OnAdStart.Raise(duration);
    });
    Listen(watchAdButton->OnAdWatched, [this] {
        RequireCurrency();
        OnAdWatched.Raise(duration);
        OpenReceiveWindow();
        setVisible(false);
    });
}
