#pragma once

#include "engine/store/Database.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// Stored settings: texts by key, held in memory and brought to the disk by Flush, all of them or none.
class SettingsStore {
public:
    static constexpr std::string_view FILE_NAME = "settings.db";

    // A file that cannot be read is set aside under another name. Throws when the folder cannot be written.
    explicit SettingsStore(const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const;
    // Empty for a missing key.
    const std::string& GetString(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool HasChangesBesides(std::string_view key) const;

    // A failure is logged; the disk keeps its last good state and the next flush tries again.
    bool Flush();

    // Writes the settings as they are now to a new file beside the store, "settings-<label>-<n>.db".
    bool CopyAside(std::string_view label) const;

private:
    void Open();
    void SetAsideDamagedFile();
    std::filesystem::path UnusedName(std::string_view label) const;

    std::filesystem::path file;
    std::optional<Database> database;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> changedKeys;
    bool lastFlushFailed = false;
};
