#pragma once

#include "workshop/timewarp/TimeWarpOffer.h"

// The panel of the free warp. It hides itself when it is used; its window shows it when the next one is due.
class UITimeWarpFreeWindow : public TimeWarpOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnActivateButtonClick()
    {
        RequireCurrency();
        OnTimeWarpUse.Raise(duration);
        OpenReceiveWindow();
        setVisible(false);
    }

    GenericGameEvent<int> OnTimeWarpUse;
};
