#include "engine/controls/Clickable.h"

#include "engine/sound/AudioManager.h"

#include <QCursor>

Clickable::Clickable(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

void Clickable::mousePressEvent(QMouseEvent*)
{
    pressed = true;
}

// Quick tapping is half the game: the second press of a double click is a press like any other.
void Clickable::mouseDoubleClickEvent(QMouseEvent*)
{
    pressed = true;
}

void Clickable::mouseMoveEvent(QMouseEvent* event)
{
    pressed = contains(event->position());
}

void Clickable::mouseReleaseEvent(QMouseEvent*)
{
    if (!pressed)
        return;
    pressed = false;
    if (AudioManager* audio = AudioManager::Instance(); audio && !sound.isEmpty())
        audio->PlaySound(sound.toStdString());

    const QPointer<Clickable> alive = this;
    Q_EMIT clicked();
    if (alive)
        OnClick.Raise();
}

void Clickable::mouseUngrabEvent()
{
    pressed = false;
}
