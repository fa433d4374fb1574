/*
 * Gathers the lines of all matching files in a folder into runs named by their headings.
 */
#include "content/campaign/Description.h"

#include <fstream>

Description ReadDescription(const std::filesystem::path& folder, const std::string& heading)
{
    Description description;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != "." + heading)
            continue;
        std::ifstream file(entry.path());
        // Starts empty for each file, so a run cannot carry over from the previous one. Later
        // insertions leave the pointer valid, because map elements do not move.
        std::vector<Line>* run = nullptr;
        for (std::string text; std::getline(file, text);) {
            if (text.empty() || text.starts_with('#'))
                continue;
            const Line line(text);
            // A heading that turns up again adds to its earlier run.
            if (line.Verb() == heading)
                run = &description[line.Subject()];
            else if (run)
                run->push_back(line);
            else
                throw std::invalid_argument(entry.path().string() + " must start with '" + heading + "'");
        }
    }
    return description;
}
