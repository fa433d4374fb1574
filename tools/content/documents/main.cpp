// Publishes the game's documents on the embedded content host. Beside each goes its "_old" twin, on which a
// game falls back when the document is of a format that it cannot read. Until the sources hold a twin of an
// earlier format, the document is its own. The seeds of the embedded cloud database are copied too.
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::invalid_argument("Usage: build-documents CONTENT_DIR BUNDLE_DIR");
    const fs::path sources = fs::path(argv[1]) / "documents";
    const fs::path published = fs::path(argv[2]) / "host/Android";
    fs::create_directories(published);

    for (const fs::path& document : fs::directory_iterator(sources)) {
        fs::copy_file(document, published / document.filename(), fs::copy_options::overwrite_existing);
        const std::string name = document.stem();
        const std::string twin = name + "_old.json";
        if (!name.ends_with("_old") && !fs::exists(sources / twin))
            fs::copy_file(document, published / twin, fs::copy_options::overwrite_existing);
    }

    fs::copy(fs::path(argv[1]) / "cloud", fs::path(argv[2]) / "cloud",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}
