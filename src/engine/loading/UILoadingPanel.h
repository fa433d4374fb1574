#pragma once

#include "engine/scene/Scene.h"

// The shared loading overlay: a general view and a view for downloads, whose bars show the same progress.
class UILoadingPanel : public Component, public Single<UILoadingPanel> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(float, smoothing, 5)

    STATE(bool, isGeneralShown)
    STATE(bool, isContentShown)
    STATE(float, progress)

public:
    void SetProgress(float newProgress, bool animate);
    void StopProgressAnimation();

    void ShowContentLoading();
    void ShowGeneralLoading();
    void HideContentLoading();
    void HideAllLoading();
    void HideAllLoadingAfterDelay();

    bool IsShown() const { return isGeneralShown || isContentShown; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    Routine HideLoadingRoutine();
    void UpdateCover();

    RoutineId hideLoadingRoutine{};
    float nextProgress = 0;
};
