/*
 * Declares a base that holds an item's icon, text and grant function, and one kind for each sort
 * of prize. Init has to come before Collect, as it supplies the function.
 */
#pragma once

#include "engine/scene/Component.h"
#include "liveops/events/EventData.h"

// Shows one item of a prize, and grants it.
class UIProgressPrize : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds.")

    STATE(QString, prizeIcon)
    STATE(QString, prizeText)

public:
    // Does nothing for an item that could not be shown.
    void Collect();

protected:
    // Replaces whatever was shown before, including its grant function.
    void Show(const Picture& icon, std::string_view text, std::function<void()> grantItem);

private:
    // Empty until Show is called. It outlives Init, so it must not capture references to locals.
    std::function<void()> grant;
};

class UIProgressPrizeCrystals : public UIProgressPrize {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(int amount);
};

class UIProgressPrizeTimewarp : public UIProgressPrize {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(int seconds);
};

class UIProgressPrizeBoost : public UIProgressPrize {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(Currency& currency, const Decimal& multiplier, int amount);
};

class UIProgressPrizeToken : public UIProgressPrize {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(int tokenId, int amount);
};
