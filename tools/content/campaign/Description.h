#pragma once

#include "content/kit/Line.h"

#include <filesystem>
#include <map>

// Named runs of lines. A line that starts with the heading's verb, such as `shape oak`, opens the next run.
using Description = std::map<std::string, std::vector<Line>>;

// Reads every file of the folder whose extension is the heading's verb.
Description ReadDescription(const std::filesystem::path& folder, const std::string& heading);
