/*
 * Decides on the toggle before SetHomeView runs, because that call makes IsInHomeView true.
 */
#include "workshop/camera/UIViewChangeButton.h"

#include "workshop/camera/NewCameraController.h"

void UIViewChangeButton::OnClick()
{
    NewCameraController& camera = *NewCameraController::Instance();
    if (camera.IsInHomeView())
        isZoomEnabled = camera.viewZoomEnabled = !camera.viewZoomEnabled;
    camera.SetHomeView(false);
}
