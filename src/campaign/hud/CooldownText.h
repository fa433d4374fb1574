#pragma once

#include <string>

// "1:30". Whole hours are left out.
std::string FormatCooldown(float seconds);
