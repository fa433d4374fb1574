#pragma once

#include "engine/scene/Component.h"

// A floating text. Its view runs an animation on every "played" and calls Finish at the end of it.
class TextAnimationContainer : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, text)
    STATE(bool, isPlaying)

public:
    // Starts over if it is still playing.
    void Play()
    {
        isPlaying = true;
        Q_EMIT played();
    }
    Q_INVOKABLE void Finish() { isPlaying = false; }

    bool AnimationIsFinished() const { return !isPlaying; }

Q_SIGNALS:
    void played();
};
