/*
 * Keeps a JSON tree as one row per leaf, keyed by the leaf's full path. A write clears the node's
 * rows and any leaf above it, then inserts a row for each scalar; a read takes the rows below a
 * path and rebuilds the nesting from the path's segments. Nulls and empty containers leave no row,
 * so they read back as null.
 */
#include "services/cloud/JsonTree.h"

using CloudJson::Json;

namespace {

// Every stored path ends in "/", so a node and all below it are the paths up to the one that ends in "0", the
// next character.
constexpr char AFTER_SLASH = '/' + 1;

// Lists are stored with their indexes as keys, so {"0": a, "1": b} comes back as [a, b], even if
// it was written as an object, while {"1": b} stays an object.
void TurnIndexedObjectsIntoLists(Json& node)
{
    if (!node.is_object())
        return;
    for (Json& member : node)
        TurnIndexedObjectsIntoLists(member);
    // The keys are distinct, so finding 0 to size - 1 proves that there are no others.
    for (std::size_t index = 0; index < node.size(); ++index)
        if (!node.contains(std::to_string(index)))
            return;
    Json list = Json::array();
    for (std::size_t index = 0; index < node.size(); ++index)
        list.push_back(std::move(node[std::to_string(index)]));
    node = std::move(list);
}

} // namespace

JsonTree::JsonTree(const std::filesystem::path& file) : database(file)
{
    database.Run(
        "CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, json TEXT NOT NULL) WITHOUT ROWID");
    database.Run("CREATE TABLE IF NOT EXISTS seeds (name TEXT PRIMARY KEY)");
}

Json JsonTree::Read(const std::string& path)
{
    Json root;
    for (const Database::Row& leaf :
         database.Run("SELECT path, json FROM leaves WHERE path >= ? AND path < ?",
                      {path + '/', path + AFTER_SLASH})) {
        // Reading "a", the leaf "a/b/c/" steps through "b" and "c", and the leaf "a/" has no
        // segment left and becomes the root itself.
        Json* node = &root;
        for (std::size_t start = path.size() + 1, end = 0; (end = leaf[0].find('/', start)) != leaf[0].npos;
             start = end + 1)
            node = &(*node)[leaf[0].substr(start, end - start)];
        *node = CloudJson::Parse(leaf[1]);
    }
    TurnIndexedObjectsIntoLists(root);
    return root;
}

void JsonTree::Write(const std::string& path, const Json& value)
{
    database.Transaction([&] { Replace(path, value); });
}

void JsonTree::SeedOnce(const std::string& name, const Json& nodes)
{
    database.Transaction([&] {
        // RETURNING gives no row when the insert was ignored, so an empty result means that the
        // name is already there.
        if (database.Run("INSERT OR IGNORE INTO seeds VALUES (?) RETURNING name", {name}).empty())
            return;
        for (const auto& [path, value] : CloudJson::Members(nodes))
            Replace(path, *value);
    });
}

// Must run inside a transaction, as it passes through states where the node is missing. Writing
// "a/b/c" also deletes the leaves "a/" and "a/b/", since no path may be both leaf and branch.
void JsonTree::Replace(const std::string& path, const Json& value)
{
    database.Run("DELETE FROM leaves WHERE path >= ? AND path < ?", {path + '/', path + AFTER_SLASH});
    // What was a leaf above this node becomes a branch.
    for (std::size_t end = path.find('/'); end != path.npos; end = path.find('/', end + 1))
        database.Run("DELETE FROM leaves WHERE path = ?", {path.substr(0, end + 1)});
    Insert(path + '/', value);
}

void JsonTree::Insert(const std::string& path, const Json& value)
{
    // A null adds no row, so writing null deletes the node.
    if (!value.is_structured() && !value.is_null())
        database.Run("INSERT INTO leaves VALUES (?, ?)", {path, CloudJson::Dump(value)});
    for (const auto& [key, member] : CloudJson::Members(value)) {
        if (key.empty() || key.find('/') != key.npos)
            throw std::invalid_argument("A key must not be empty or hold a slash.");
        Insert(path + key + '/', *member);
    }
}
