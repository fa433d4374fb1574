/*
 * Asks the cloud for one node and logs the answer member by member once the callback receives it.
 */
#include "app/developer/DebugEventDatabase.h"

#include "services/database/DatabaseManager.h"

void DebugEventDatabase::OnEnable()
{
    DatabaseManager::Cloud().Get(
        NODE, Callback([](const CloudAnswer& answer) {
            if (!answer.Succeeded())
                return Log::Error(fmt::format("[DATABASE] Failed to read {}. {}", NODE, answer.error));
            // A null or a plain value has no members to walk through, so nothing is logged for it.
            if (!answer.value.is_structured())
                return;
            for (const auto& [key, value] : CloudJson::Members(answer.value))
                Log::Info(key + " " + CloudJson::Dump(*value));
        }));
}
