/*
 * Registers each target on creation, so that AnimationPool::FlowDestination can find it.
 */
#include "workshop/animations/FlowTarget.h"

#include "workshop/animations/AnimationPool.h"

void FlowTarget::OnCreate()
{
    AnimationPool::Instance()->AddFlowTarget(*this);
}
