#include "engine/scene/GuardedItem.h"

#include "engine/log/Log.h"

#include <utility>

// Generated dispatch asks the base class first. That is the moment to start the call over inside a guard, and
// to answer that it has been dealt with.
int GuardedItem::qt_metacall(QMetaObject::Call call, int index, void** arguments)
{
    if (call != QMetaObject::InvokeMetaMethod || std::exchange(isGuardInPlace, false))
        return QQuickItem::qt_metacall(call, index, arguments);
    isGuardInPlace = true;
    Log::Attempt([&] { qt_metacall(call, index, arguments); });
    return -1;
}
