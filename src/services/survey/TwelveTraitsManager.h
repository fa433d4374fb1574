#pragma once

#include "engine/scene/Scene.h"
#include "workshop/links/SurveyLink.h"

// Invites the player to a survey, and rewards once the token with which the survey leads back into the game.
class TwelveTraitsManager : public Component, public SurveyLink, public Single<TwelveTraitsManager> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isSurveyPromptShown)
    // Our own questions, for a game that has no survey host.
    STATE(bool, isOwnSurveyShown)
    STATE(bool, isSurveyCompletedPromptShown)

public:
    void Init() override;
    void OnSurveyCompleted(const std::string& token);
    static std::string EncryptPlayerId(const std::string& advertisingId);

    Q_INVOKABLE void OnTakeSurveyButton();
    Q_INVOKABLE void FinishOwnSurvey();
    Q_INVOKABLE void OnSurveyCompletedButton();
    Q_INVOKABLE void Close();
};
