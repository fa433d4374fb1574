#pragma once

#include "engine/pictures/Picture.h"
#include "engine/scene/Component.h"

#include <functional>

// One pack of the event's currency.
class UIEventShopButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, _icon)
    STATE(QString, _amountText)
    STATE(QString, _priceText)
    STATE(bool, Interactable)

public:
    // The first action stays; later calls change only what is shown.
    void Setup(const Picture& icon, std::string_view amount, int price, std::function<void()> clicked)
    {
        _icon = icon;
        _amountText = amount;
        _priceText = QString::number(price);
        if (!_clicked)
            _clicked = std::move(clicked);
    }

    Q_INVOKABLE void OnClick()
    {
        if (_clicked)
            _clicked();
    }

private:
    std::function<void()> _clicked;
};
