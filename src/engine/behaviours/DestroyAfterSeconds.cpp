/*
 * Asks the scene, on creation, to destroy this component after the set time.
 */
#include "engine/behaviours/DestroyAfterSeconds.h"

void DestroyAfterSeconds::OnCreate()
{
    Scene::DestroyAfter(this, seconds);
}
