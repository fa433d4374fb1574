/*
 * Announces the click, then requests a video whose callback raises OnAdWatched.
 */
#include "workshop/ads/UIWatchAdButton.h"

#include "engine/scene/Scene.h"
#include "workshop/links/AdPresenter.h"

void UIWatchAdButton::OnButtonClick()
{
    OnClick.Raise();
    Scene::Use<AdPresenter>().ShowVideoAd(Callback([this] { OnAdWatched.Raise(); }));
}
