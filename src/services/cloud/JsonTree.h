#pragma once

#include "engine/store/Database.h"
#include "services/cloud/CloudJson.h"

// A tree of JSON in one SQLite file, a row for each leaf. Several programs may share the file.
class JsonTree {
public:
    explicit JsonTree(const std::filesystem::path& file);

    CloudJson::Json Read(const std::string& path);
    // Throws std::invalid_argument for a member whose key is empty or holds a "/".
    void Write(const std::string& path, const CloudJson::Json& value);

    // Writes each member of `nodes` at the path that is its key, unless a seed of this name was written
    // before.
    void SeedOnce(const std::string& name, const CloudJson::Json& nodes);

private:
    void Replace(const std::string& path, const CloudJson::Json& value);
    void Insert(const std::string& path, const CloudJson::Json& value);

    Database database;
};
