/*
 * Turns the stored save into a JSON object and back, and judges whether the cloud's game is the
 * longer one. Both directions walk the same key list, so a key that was blank when written out is
 * deleted when the document is read back in.
 */
#include "services/save/CloudSaveDocument.h"

#include "engine/log/Log.h"
#include "engine/text/StringUtils.h"
#include "workshop/save/SaveKeys.h"

#include <fmt/format.h>

using CloudJson::Json;

namespace CloudSaveDocument {

Json FromStore(const SettingsStore& store)
{
    Json document = Json::object();
    for (const std::string& key : SaveKeys::All())
        if (const std::string& text = store.GetString(key); !StringUtils::IsBlank(text))
            document[key] = text;
    return document;
}

void ToStore(const Json& document, SettingsStore& store)
{
    for (const std::string& key : SaveKeys::All()) {
        // Deleting what the document lacks keeps old values from mixing with the new save. A value
        // that is no string is stored as its JSON text.
        if (const Json& value = CloudJson::Member(document, key); value.is_null())
            store.DeleteKey(key);
        else
            store.SetString(key, value.is_string() ? value.get<std::string>() : CloudJson::Dump(value));
    }
}

bool IsLongerGame(const Json& document, std::int64_t localFirstLaunchTicks)
{
    const Json& member = CloudJson::Member(document, SaveKeys::FIRST_LAUNCH_TIME);
    // A member that is no string counts as blank, so as a missing save.
    const std::string text = member.is_string() ? member.get<std::string>() : "";
    Log::Info("Fetch first launch time result value: " + Log::Outside(text));
    if (StringUtils::IsBlank(text)) {
        Log::Info("Fetch first launch: Cloud save missing.");
        return false;
    }
    const std::optional<std::int64_t> ticks = StringUtils::TryParse<std::int64_t>(text);
    if (!ticks) {
        Log::Info("Fetch first launch: Cloud save failed to parse.");
        return false;
    }
    // Fewer ticks mean an earlier launch: 100 in the cloud beats 200 here, while a tie keeps the
    // device's save.
    const bool isLonger = *ticks < localFirstLaunchTicks;
    Log::Info(fmt::format("Fetch first launch: {}(cloud) < {}(local) = {}", *ticks, localFirstLaunchTicks,
                          isLonger ? "True" : "False"));
    return isLonger;
}

} // namespace CloudSaveDocument
