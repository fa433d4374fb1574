/*
 * Only a key's first insertion logs, whatever text comes later.
 */
#include "engine/log/OnceLog.h"

#include "engine/log/Log.h"

void OnceLog::Error(const std::string& key, std::string_view text)
{
    if (told.insert(key).second)
        Log::Error(text);
}
