// Lists every asset of the embedded content host with its size and digest.
#include "services/downloads/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

Catalogue::Entry Describe(const std::filesystem::path& file)
{
    std::ostringstream content;
    // Binary mode keeps the bytes as they are on disk, so that size and digest are those of the
    // file itself.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return {file.filename(), std::ssize(content.view()), Catalogue::Sha256(content.view())};
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::invalid_argument("Usage: build-catalogue CONTENT_DIR BUNDLE_DIR");
    const std::string host = std::string(argv[2]) + "/host";

    Catalogue catalogue;
    for (const auto& file : std::filesystem::directory_iterator(host + std::string(Catalogue::ASSET_FOLDER)))
        catalogue.assets.push_back(Describe(file));
    // The directory is walked in no fixed order; sorting by file name makes the same assets give
    // the same text.
    std::ranges::sort(catalogue.assets, {}, &Catalogue::Entry::file);

    const std::string text = catalogue.Write();
    // What the game would refuse fails the build instead.
    Catalogue::Parse(text);
    // Flushing before the test brings out errors that would otherwise arise only when the stream
    // closes, with nobody looking.
    if (!(std::ofstream(host + std::string(Catalogue::PATH)) << text << std::flush))
        throw std::runtime_error("Cannot write the catalogue.");
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}
