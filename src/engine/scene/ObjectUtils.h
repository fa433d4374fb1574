#pragma once

#include "engine/scene/Component.h"

#include <QPointer>

namespace ObjectUtils {

// Whether there is no object, or only one that has been destroyed and waits for the end of the frame.
template <class Object>
bool IsNull(const QPointer<Object>& object)
{
    const auto* component = qobject_cast<const Component*>(object.data());
    return !object || (component && component->IsDestroyed());
}

} // namespace ObjectUtils
