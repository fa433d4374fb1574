/*
 * Writes, deletes, rewrites and reads back one key, flushing and waiting after each write, and
 * leaves the result in the log.
 */
#include "app/developer/PlayerPrefCheck.h"

#include "engine/Engine.h"

Routine PlayerPrefCheck::Check()
{
    SettingsStore& store = Engine::Get().store;
    store.SetString(KEY, "TEST");
    store.Flush();
    co_await Wait(1);
    store.DeleteKey(KEY);
    store.SetString(KEY, "");
    store.Flush();
    co_await Wait(1);
    Log::Info("Read pref: " + store.GetString(KEY));
}
