#include "app/developer/DebugTriggerNextOffer.h"

#include "app/developer/UIDebug.h"

void DebugTriggerNextOffer::OnFirstFrame()
{
    if (button)
        Listen(button->OnClick, &DebugTriggerNextOffer::OnClick);
}

void DebugTriggerNextOffer::OnClick()
{
    // The store opens below the settings window and the developer's.
    if (UIDebug* panel = UIDebug::Instance())
        panel->CloseAll();
    UIDynamicOfferPanel* offers = _offers ? _offers : UIDynamicOfferPanel::Instance();
    if (!offers->initialized)
        offers->Init();
    else
        offers->StartNewOffer();
    (_store ? _store : UIStore::Instance())->Open();
}
