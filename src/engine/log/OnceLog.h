#pragma once

#include <set>
#include <string>
#include <string_view>

// Tells of each fault once while it lives, however often the fault comes back: for one that stays until
// someone mends it, such as a broken picture that several places show.
class OnceLog {
public:
    // Logs the text unless a line was logged under the key before.
    void Error(const std::string& key, std::string_view text);

private:
    std::set<std::string, std::less<>> told;
};
