#pragma once

#include "engine/settings/Settings.h"

extern const char* const APPLICATION_VERSION;

// Every setting that the game knows, at its default.
Settings DefaultSettings();
