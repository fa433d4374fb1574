/*
 * Hands each new burst its icon and its destination.
 */
#include "workshop/animations/CurrencyFlowAnimation.h"

#include "workshop/animations/AnimationPool.h"
#include "workshop/animations/CurrencyBurst.h"

void CurrencyFlowAnimation::InstanceEmitted(QQuickItem& instance)
{
    // Throws std::bad_cast if the template is not a CurrencyBurst.
    auto& burst = dynamic_cast<CurrencyBurst&>(instance);
    burst.icon = currencyIcon;
    // The conversion uses the burst's position, which EmitInstance has already set.
    burst.destination =
        burst.mapFromScene(AnimationPool::Instance()->FlowDestination(currencyIcon.toStdString()));
}
