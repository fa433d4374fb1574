#pragma once

#include <QQuickItem>

// An item whose invokable methods may throw. An exception must never unwind through the QML engine, so each
// call from QML is caught here and logged.
class GuardedItem : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    int qt_metacall(QMetaObject::Call call, int index, void** arguments) override;

private:
    bool isGuardInPlace = false;
};
