#pragma once

#include "engine/scene/Scene.h"

// The shared message box. A second message replaces the first, along with its action.
class UIPopup : public Component, public Single<UIPopup> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isShown)
    STATE(QString, messageText)

public:
    void Show(std::string_view message, std::function<void()> onClose = {});
    Q_INVOKABLE void Close();

private:
    std::function<void()> onClose;
};
