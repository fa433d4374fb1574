#pragma once

#include "engine/events/GenericGameEvent.h"
#include "engine/scene/Property.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The behaviour of every button: a press and a release inside it make a click.
class Clickable : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    // Played on a click; empty for a button whose action has a sound of its own.
    SCENE_DATA(QString, sound, "ButtonSound")

    STATE(bool, pressed)

public:
    explicit Clickable(QQuickItem* parent = nullptr);

    // For components that are handed a button. Raised after the view's own handler.
    GenericGameEvent<> OnClick;

Q_SIGNALS:
    void clicked();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};
