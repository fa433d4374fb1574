#include "workshop/tutorial/UITutorialSteps.h"

#include "core/analytics/AnalyticsEvents.h"

void UIButtonTutorialStep::OnEnable()
{
    if (button)
        button->OnClick.Listen(listening, [this] { OnButtonClick(); });
}

void UIButtonTutorialStep::SetButton(Clickable* shopButton)
{
    button = shopButton;
    Q_EMIT buttonChanged();
}

void UITutorialStep1::OnEnable()
{
    SetButton(buildShop->FirstButton());
    buildShop->toggle->Select();
    Q_EMIT buildShop->scrollRequested(0);
    buildShop->LockScroll = true;
    UIButtonTutorialStep::OnEnable();
}

void UITutorialStep1::OnDisable()
{
    SetButton(nullptr);
    buildShop->LockScroll = false;
    UIButtonTutorialStep::OnDisable();
}

void UITutorialStep1::OnButtonClick()
{
    AnalyticsEvents::tutorial.Raise(1);
    UIButtonTutorialStep::OnButtonClick();
}

void UITutorialStep2::OnButtonClick()
{
    AnalyticsEvents::tutorial.Raise(2);
    UIButtonTutorialStep::OnButtonClick();
}

void UITutorialStep3::OnEnable()
{
    SetButton(upgradeShop->FirstButton());
    upgradeShop->toggle->Select();
    upgradeShop->LockScroll = true;
    upgradeShop->ShowSpecialButtons(false);
    UIButtonTutorialStep::OnEnable();
}

void UITutorialStep3::OnDisable()
{
    SetButton(nullptr);
    upgradeShop->LockScroll = false;
    upgradeShop->ShowSpecialButtons(true);
    UIButtonTutorialStep::OnDisable();
}

void UITutorialStep3::OnButtonClick()
{
    AnalyticsEvents::tutorial.Raise(3);
    buildShop->toggle->Select();
    UIButtonTutorialStep::OnButtonClick();
}

void UITutorialStep4::OnButtonClick()
{
    AnalyticsEvents::tutorial.Raise(4);
    UIButtonTutorialStep::OnButtonClick();
}
