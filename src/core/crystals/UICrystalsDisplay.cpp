/*
 * Registers each display on creation, so the controller must already exist.
 */
#include "core/crystals/UICrystalsDisplay.h"

#include "core/crystals/CrystalsController.h"

void UICrystalsDisplay::OnCreate()
{
    CrystalsController::Instance()->AddDisplay(*this);
}
