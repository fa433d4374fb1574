#include "engine/popup/UIPopup.h"

void UIPopup::Show(std::string_view message, std::function<void()> onClose)
{
    messageText = message;
    this->onClose = std::move(onClose);
    isShown = true;
}

void UIPopup::Close()
{
    isShown = false;
    // The action may well show the popup again.
    if (const auto action = std::exchange(onClose, {}))
        action();
}
