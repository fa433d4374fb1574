#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamaged)
        : std::runtime_error(message), isDamaged(isDamaged)
    {
    }

    // The fault lies in what the file holds, not in reaching it.
    bool isDamaged;
};

// One SQLite file in WAL mode, for one thread at a time. Every failure throws DatabaseError.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    // Runs one statement with the texts in place of its question marks.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<std::string_view> values = {});

    // Everything that the work writes is kept, or nothing is.
    void Transaction(const std::function<void()>& work);

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
