#include "content/sounds/Mixer.h"
#include "content/sounds/ScoreReader.h"
#include "content/sounds/WavFile.h"

#include <iostream>
#include <set>

namespace fs = std::filesystem;

namespace {

void ReadAll(ScoreReader& reader, const fs::path& folder, const std::string& extension)
{
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {}))
        if (file.extension() == extension)
            reader.Read(file);
}

void BuildSounds(const fs::path& sources, const fs::path& output)
{
    ScoreReader reader;
    ReadAll(reader, sources, ".kit");
    ReadAll(reader, sources, ".score");

    // The game plays whatever it finds here, so a renamed sound must not linger.
    fs::remove_all(output);
    fs::create_directories(output);
    for (const Score& score : reader.Scores()) {
        if (score.notes.empty())
            throw std::invalid_argument(score.name + " has no notes");
        for (int variant = 0; variant < score.variants; ++variant) {
            const std::string suffix = score.variants > 1 ? "-" + std::to_string(variant + 1) : "";
            WriteWavFile(output / (score.name + suffix + ".wav"), Mix(score, variant));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: build-sounds CONTENT_DIR BUNDLE_DIR\n";
        return 2;
    }
    try {
        BuildSounds(fs::path(argv[1]) / "sounds", fs::path(argv[2]) / "sounds");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
