#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game is configured with, from its ini file and its command line.
class Settings {
public:
    struct Entry {
        std::string name;
        std::string value;
        std::string help;
        // Without one, every value is allowed.
        bool (*isValid)(std::string_view) = nullptr;
    };

    explicit Settings(std::vector<Entry> defaults) : entries(std::move(defaults)) {}

    // These throw std::invalid_argument, with a line fit to show, for an unknown name or value.
    const std::string& Get(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);
    // Takes "name=value".
    void Assign(std::string_view assignment);
    void ReadIni(std::string_view text);

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::size_t IndexOf(std::string_view name) const;

    std::vector<Entry> entries;
};
