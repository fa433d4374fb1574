/*
 * Connects a button to a handler that starts an offer and then opens the store.
 */
#include "app/developer/DebugTriggerNextOffer.h"

#include "app/developer/UIDebug.h"

void DebugTriggerNextOffer::OnFirstFrame()
{
    if (button)
        Listen(button->OnClick, &DebugTriggerNextOffer::OnClick);
}

void DebugTriggerNextOffer::OnClick()
{
    // What the scene sets comes first; the shared instances are a fallback.
    UIDynamicOfferPanel* offers = _offers ? _offers : UIDynamicOfferPanel::Instance();
    UIStore* store = _store ? _store : UIStore::Instance();
    if (!offers || !store)
        throw std::logic_error("The scene holds no offer panel or no store.");
    // The store opens below the settings window and the developer's.
    if (UIDebug* panel = UIDebug::Instance())
        panel->CloseAll();
    // StartNewOffer is called only on a panel that is already initialized; otherwise Init is
    // called in its place.
    if (!offers->initialized)
        offers->Init();
    else
        offers->StartNewOffer();
    store->Open();
}
