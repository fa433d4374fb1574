/*
 * Keeps all settings as texts in `values`, read once by Open, and saves only what changed. Setters
 * and deletions note the key in `changedKeys`, and Flush looks in `values` to see whether to write
 * or delete it. If opening finds damage, the file is moved away and an empty store is opened in
 * its place.
 */
#include "engine/store/SettingsStore.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace {

constexpr std::string_view CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr std::string_view WRITE_VALUE = "INSERT OR REPLACE INTO settings VALUES (?, ?)";

template <class Number>
Number ParseOr(const std::string& text, Number fallback)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" gives 12, while "12px", a number out of range or a
    // missing key gives the fallback.
    return error == std::errc{} && end == text.data() + text.size() ? number : fallback;
}

} // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder) : file(folder / FILE_NAME)
{
    try {
        Open();
    } catch (const DatabaseError& error) {
        // A file that merely could not be reached may be intact, so it is left in place and the
        // error passed on.
        if (!error.isDamaged)
            throw;
        Log::Error(fmt::format("The stored settings cannot be read: {}.", error.what()));
        SetAsideDamagedFile();
        Open();
    }
}

void SettingsStore::Open()
{
    database.emplace(file);
    database->Run(CREATE_TABLE);
    // Checked before anything is read, so a file that fails leaves nothing in `values`. The
    // argument 1 ends the check at the first problem.
    if (const std::string verdict = database->Run("PRAGMA integrity_check(1)").at(0).at(0); verdict != "ok")
        throw DatabaseError(verdict, true);
    for (Database::Row& row : database->Run("SELECT key, value FROM settings"))
        values[row[0]] = std::move(row[1]);
}

void SettingsStore::SetAsideDamagedFile()
{
    const std::filesystem::path aside = UnusedName("damaged");
    // Closing the connection removes the write-ahead log, which may hold the latest state.
    std::error_code mayBeAbsent;
    std::filesystem::copy_file(file.string() + "-wal", aside.string() + "-wal", mayBeAbsent);
    // Closed before the rename, so that no connection is left open on the moved file. If opening
    // itself failed, there is none and this does nothing.
    database.reset();
    // Throws on failure, unlike the copy and the removals, and so ends the constructor.
    std::filesystem::rename(file, aside);
    // Leftovers under the old name would lie beside the new database as if they were its own.
    for (const char* companion : {"-wal", "-shm"})
        std::filesystem::remove(file.string() + companion, mayBeAbsent);
    Log::Warning(fmt::format("They were set aside as {}; the game starts anew.", aside.string()));
}

std::filesystem::path SettingsStore::UnusedName(std::string_view label) const
{
    for (int number = 1;; ++number) {
        // Takes the first free number: if settings-damaged-1.db exists, the next is
        // settings-damaged-2.db.
        std::filesystem::path name = file.parent_path() / fmt::format("settings-{}-{}.db", label, number);
        if (!std::filesystem::exists(name))
            return name;
    }
}

bool SettingsStore::HasKey(std::string_view key) const
{
    return values.contains(key);
}

const std::string& SettingsStore::GetString(std::string_view key) const
{
    // Static, so that a reference to it can be returned. A reference to a stored value lasts only
    // until its key is deleted.
    static const std::string MISSING;
    const auto found = values.find(key);
    return found == values.end() ? MISSING : found->second;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const
{
    return ParseOr(GetString(key), fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const
{
    return ParseOr(GetString(key), fallback);
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    const auto found = values.find(key);
    if (found == values.end())
        values.emplace(key, value);
    else if (found->second != value)
        found->second = value;
    else
        return;
    // Reached only when something changed, so setting the same value again gives Flush no work.
    changedKeys.emplace(key);
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    SetString(key, fmt::to_string(value));
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    SetString(key, fmt::to_string(value));
}

void SettingsStore::DeleteKey(std::string_view key)
{
    if (const auto found = values.find(key); found != values.end()) {
        // Noted before the erase, since `key` may be a view of the very entry that is erased.
        changedKeys.emplace(key);
        values.erase(found);
    }
}

void SettingsStore::DeleteAll()
{
    for (const auto& [key, value] : values)
        changedKeys.insert(key);
    values.clear();
}

bool SettingsStore::HasChangesBesides(std::string_view key) const
{
    // The count is 0 or 1. With only "a" changed, asking about "a" compares 1 > 1 and gives false;
    // with "b" changed as well, 2 > 1 gives true.
    return changedKeys.size() > changedKeys.count(key);
}

bool SettingsStore::Flush()
{
    if (changedKeys.empty())
        return true;
    try {
        database->Transaction([this] {
            for (const std::string& key : changedKeys) {
                // The state at this moment decides: a key deleted and set again is written, and
                // one added and deleted again leads to a DELETE that matches no row.
                if (HasKey(key))
                    database->Run(WRITE_VALUE, {key, GetString(key)});
                else
                    database->Run("DELETE FROM settings WHERE key = ?", {key});
            }
        });
    } catch (const DatabaseError& error) {
        // A full disk fails every second; one line says it all.
        if (!std::exchange(lastFlushFailed, true))
            Log::Error(fmt::format("The settings could not be saved: {}.", error.what()));
        return false;
    }
    lastFlushFailed = false;
    // Cleared only after the commit, so a failed flush keeps its keys for the next one.
    changedKeys.clear();
    return true;
}

bool SettingsStore::CopyAside(std::string_view label) const
{
    return Log::Attempt([&] {
        Database copy(UnusedName(label));
        // Copies `values`, including changes not yet flushed, and leaves `changedKeys` alone, so
        // Flush still has them to save.
        copy.Transaction([&] {
            copy.Run(CREATE_TABLE);
            for (const auto& [key, value] : values)
                copy.Run(WRITE_VALUE, {key, value});
        });
    });
}
