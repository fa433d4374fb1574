/*
 * Changes of the balance all pass through SetCrystals, which clamps them and refreshes the
 * displays. Adding and spending raise their event first, because it reports the balance before the
 * change.
 */
#include "core/crystals/CrystalsController.h"

#include "core/analytics/AnalyticsEvents.h"

#include <algorithm>
#include <limits>

void CrystalsController::SetCrystals(int amount)
{
    _crystals = std::max(amount, 0);
    UpdateVisuals();
}

void CrystalsController::AddCrystals(int amount, const std::string& description)
{
    AnalyticsEvents::crystals_add.Raise(_crystals, amount, description);
    // Limits the amount before adding, so the sum cannot overflow: 5 below the largest int, adding
    // 8 adds 5.
    SetCrystals(_crystals + std::min(amount, std::numeric_limits<int>::max() - _crystals));
}

bool CrystalsController::SpendCrystals(int amount, const std::string& description)
{
    // A negative amount would raise the balance, so it is refused too.
    if (amount < 0 || amount > _crystals)
        return false;
    AnalyticsEvents::crystals_spend.Raise(_crystals, -amount, description);
    SetCrystals(_crystals - amount);
    return true;
}

void CrystalsController::BuyCrystals(int amount)
{
    AddCrystals(amount, "purchase_crystals_X");
}

void CrystalsController::AddDisplay(UICrystalsDisplay& display)
{
    _crystalsTexts.emplace_back(&display);
    UpdateVisuals();
}

void CrystalsController::UpdateVisuals()
{
    // A QPointer becomes null when its display is destroyed, and the loop below would write
    // through it.
    std::erase(_crystalsTexts, nullptr);
    for (UICrystalsDisplay* display : _crystalsTexts)
        display->_text = QString::number(_crystals);
}
