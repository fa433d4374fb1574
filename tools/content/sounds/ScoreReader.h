#pragma once

#include "content/sounds/Score.h"
#include "content/sounds/Statement.h"

#include <filesystem>

// Reads the notation that content/sounds/README.md describes. A file may use what earlier files defined.
class ScoreReader {
public:
    void Read(const std::filesystem::path& file);
    const std::vector<Score>& Scores() const { return scores; }

private:
    using Chord = std::vector<double>;

    // A note, several at once or a rest, with its place and length in steps.
    struct Beat {
        std::vector<std::string> pitches;
        int start;
        int steps;
    };

    void Apply(Statement& statement);
    void AddVoice(Wave wave, Statement& statement);
    void AddChord(Statement& statement);
    void AddPhrase(Statement& statement);
    void BeginScore(Statement& statement);
    void BeginSection(Statement& statement);
    void AddTrack(const std::shared_ptr<Patch>& patch, Statement& statement);

    Score& CurrentScore();
    void AppendBeats(std::vector<Beat>& beats, const std::vector<std::string>& words) const;
    void FillSection(std::vector<Beat>& beats) const;
    double Frequency(const std::string& pitch, int step) const;

    std::map<std::string, std::shared_ptr<Patch>> patches;
    std::map<std::string, Chord> chords;
    std::map<std::string, std::vector<std::string>> phrases;
    std::vector<Score> scores;

    std::shared_ptr<Patch> currentPatch;
    std::vector<Chord> bars; // Of the current section; none in a sound effect.
    double sectionStart = 0;
    double stepSeconds = 0;
    double swing = 0;
};
