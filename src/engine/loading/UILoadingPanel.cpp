#include "engine/loading/UILoadingPanel.h"

#include <algorithm>
#include <cmath>

void UILoadingPanel::SetProgress(float newProgress, bool animate)
{
    nextProgress = std::clamp(newProgress, 0.0f, 1.0f);
    if (!animate)
        progress = nextProgress;
}

void UILoadingPanel::StopProgressAnimation()
{
    nextProgress = progress;
}

void UILoadingPanel::ShowContentLoading()
{
    StopRoutine(hideLoadingRoutine);
    isContentShown = true;
}

void UILoadingPanel::ShowGeneralLoading()
{
    StopRoutine(hideLoadingRoutine);
    isGeneralShown = true;
}

void UILoadingPanel::HideContentLoading()
{
    isContentShown = false;
}

void UILoadingPanel::HideAllLoading()
{
    isGeneralShown = false;
    isContentShown = false;
}

void UILoadingPanel::HideAllLoadingAfterDelay()
{
    StopRoutine(hideLoadingRoutine);
    hideLoadingRoutine = StartRoutine(HideLoadingRoutine());
}

void UILoadingPanel::OnFrame()
{
    progress = std::lerp(*progress, nextProgress, std::clamp(FrameTime() * smoothing, 0.0f, 1.0f));
}

Routine UILoadingPanel::HideLoadingRoutine()
{
    co_await Wait(1);
    HideAllLoading();
}
