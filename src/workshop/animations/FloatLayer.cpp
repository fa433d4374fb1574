/*
 * Registers each layer on creation, so that AnimationPool::LayerFor can find it.
 */
#include "workshop/animations/FloatLayer.h"

#include "workshop/animations/AnimationPool.h"

void FloatLayer::OnCreate()
{
    AnimationPool::Instance()->AddLayer(*this);
}
