#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, from any thread.
namespace Files {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// The file holds its old content or the new one, whatever happens meanwhile. Makes missing folders.
// Throws std::runtime_error.
void Replace(const std::filesystem::path& file, std::string_view content);

// The folder of what ships with the program: sounds, pictures and the embedded content host.
std::filesystem::path Bundle();

// The "file:" URL of a path.
std::string Url(const std::filesystem::path& path);

} // namespace Files
