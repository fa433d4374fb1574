#pragma once

#include "engine/store/SettingsStore.h"
#include "services/cloud/CloudJson.h"

// The save as the cloud holds it: one object of the save's keys and their texts.
namespace CloudSaveDocument {

// Blank values are left out.
CloudJson::Json FromStore(const SettingsStore& store);

// Replaces every key of the save, and no other, without flushing.
void ToStore(const CloudJson::Json& document, SettingsStore& store);

// The longer game is the one that was first launched earlier.
bool IsLongerGame(const CloudJson::Json& document, std::int64_t localFirstLaunchTicks);

} // namespace CloudSaveDocument
