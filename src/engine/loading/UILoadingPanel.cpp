#include "engine/loading/UILoadingPanel.h"

#include "engine/Engine.h"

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
    UpdateCover();
}

void UILoadingPanel::ShowGeneralLoading()
{
    StopRoutine(hideLoadingRoutine);
    isGeneralShown = true;
    UpdateCover();
}

void UILoadingPanel::HideContentLoading()
{
    isContentShown = false;
    UpdateCover();
}

void UILoadingPanel::HideAllLoading()
{
    isGeneralShown = false;
    isContentShown = false;
    UpdateCover();
}

void UILoadingPanel::HideAllLoadingAfterDelay()
{
    StopRoutine(hideLoadingRoutine);
    hideLoadingRoutine = StartRoutine(HideLoadingRoutine());
    UpdateCover();
}

void UILoadingPanel::OnFrame()
{
    progress = std::lerp(*progress, nextProgress, std::clamp(FrameTime() * smoothing, 0.0f, 1.0f));
}

// Gone, it covers nothing.
void UILoadingPanel::OnDestroy()
{
    Engine::Get().stage.isCovered = false;
}

// What lies beneath is drawn again as soon as the panel is to go, so that it is ready when the panel has
// gone.
void UILoadingPanel::UpdateCover()
{
    Engine::Get().stage.isCovered = IsShown() && !IsRoutineRunning(hideLoadingRoutine);
}

Routine UILoadingPanel::HideLoadingRoutine()
{
    co_await Wait(1);
    HideAllLoading();
}
