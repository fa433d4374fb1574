/*
 * Drives the shared loading panel through a download: Begin, progress, then End or Fail.
 */
#include "campaign/root/ContentUpdate.h"

#include "engine/loading/UILoadingPanel.h"
#include "engine/popup/UIPopup.h"

namespace ContentUpdate {

void Begin()
{
    // Reset before the panel appears, so that it does not open on the last download's progress.
    UILoadingPanel::Instance()->SetProgress(0, false);
    UILoadingPanel::Instance()->ShowContentLoading();
}

void ShowProgress(float progress)
{
    UILoadingPanel::Instance()->SetProgress(progress, true);
}

void Fail(std::function<void()> retry)
{
    // The panel is not hidden here, since the retry is expected to call Begin again.
    UILoadingPanel::Instance()->StopProgressAnimation();
    UIPopup::Instance()->Show(
        "Content update failed. Make sure you stay connected to the internet. Press OK to try again.",
        std::move(retry));
}

void End()
{
    UILoadingPanel::Instance()->HideContentLoading();
}

} // namespace ContentUpdate
