/*
 * Wraps one SQLite connection. Run prepares, binds and steps a statement to its end and returns
 * every column as text. Transaction puts several such calls between BEGIN and COMMIT, and failures
 * pass through Fail, which reads the connection's last error.
 */
#include "engine/store/Database.h"

#include <sqlite3.h>

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // Read as a blob with its length, so zero bytes inside survive. NULL comes back as an empty
    // text.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, &sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it first lets Fail
    // read the message and still gets it closed.
    connection.reset(opened);
    if (result != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<std::string_view> values)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.data(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, &sqlite3_finalize);

    int position = 0;
    for (const std::string_view value : values) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL and a NOT NULL
        // column would refuse.
        const char* text = value.empty() ? "" : value.data();
        if (sqlite3_bind_text(prepared, ++position, text, int(value.size()), SQLITE_STATIC) != SQLITE_OK)
            Fail();
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(ColumnText(prepared, column));
    }
    if (result != SQLITE_DONE)
        Fail();
    return rows;
}

void Database::Transaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so waiting for another writer happens before the work starts.
    // SQLite refuses a BEGIN inside another, so the work must not call Transaction.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // SQLite has often rolled back by itself, so this may fail without harm.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Fail() const
{
    const int code = sqlite3_errcode(connection.get());
    // A general SQL error counts as damage too, such as a table without the expected columns. A
    // locked file or a full disk does not.
    throw DatabaseError(sqlite3_errmsg(connection.get()),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}
