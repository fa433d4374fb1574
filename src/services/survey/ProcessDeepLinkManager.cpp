/*
 * Keeps at most one waiting token until Init has run, a newer link replacing an older; after that
 * a token is passed on at once.
 */
#include "services/survey/ProcessDeepLinkManager.h"

#include "engine/text/StringUtils.h"
#include "services/survey/TwelveTraitsManager.h"

void ProcessDeepLinkManager::Init()
{
    initialized = true;
    HandOverToken();
}

void ProcessDeepLinkManager::OnDeepLinkActivated(std::string_view link)
{
    Log::Info("Deeplink activated");
    const auto pieces = StringUtils::Split(link, '?');
    if (pieces.size() < 2 || pieces[1].find("token") == std::string_view::npos)
        return;
    token = pieces[1];
    if (initialized)
        HandOverToken();
}

void ProcessDeepLinkManager::HandOverToken()
{
    // The exchange empties the field, so a token is handed over once.
    if (!token.empty())
        TwelveTraitsManager::Instance()->OnSurveyCompleted(std::exchange(token, {}));
}
