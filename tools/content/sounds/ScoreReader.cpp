#include "content/sounds/ScoreReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int STEPS_PER_BAR = 8;
// A held note ends a little early, so that the next one is heard to begin.
constexpr double HELD_SHARE = 0.9;

const std::map<std::string, Wave> WAVES = {
    {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"square", Wave::Square}, {"noise", Wave::Noise}};

const std::map<std::string, double Voice::*> VOICE_OPTIONS = {
    {"gain", &Voice::gain},       {"delay", &Voice::delay},     {"ratio", &Voice::ratio},
    {"bend", &Voice::bend},       {"glide", &Voice::glide},     {"vibrato", &Voice::vibrato},
    {"flutter", &Voice::flutter}, {"attack", &Voice::attack},   {"decay", &Voice::decay},
    {"sustain", &Voice::sustain}, {"release", &Voice::release}, {"low", &Voice::low},
    {"band", &Voice::band},       {"open", &Voice::open},       {"resonance", &Voice::resonance}};

template <typename Value>
const Value& Find(const std::map<std::string, Value>& known, const std::string& name)
{
    const auto found = known.find(name);
    if (found == known.end())
        throw std::invalid_argument("unknown name " + name);
    return found->second;
}

double NoteFrequency(const std::string& name)
{
    static const std::regex NOTE("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, NOTE))
        throw std::invalid_argument(name + " is not a note");
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(parts.str(1)));
    const int accidental = (parts[2] == "#") - (parts[2] == "b");
    const int aboveA4 = semitone + accidental - 9 + 12 * (std::stoi(parts[3]) - 4);
    return 440 * std::exp2(aboveA4 / 12.0);
}

std::vector<std::string> SplitPitches(const std::string& text)
{
    std::vector<std::string> pitches;
    std::istringstream stream(text == "." ? "" : text);
    for (std::string pitch; std::getline(stream, pitch, '+');)
        pitches.push_back(pitch);
    return pitches;
}

} // namespace

void ScoreReader::Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        try {
            Statement statement(line);
            if (statement.HasWords())
                Apply(statement);
            statement.RequireAllTaken();
        } catch (const std::logic_error& error) {
            throw std::invalid_argument(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

void ScoreReader::Apply(Statement& statement)
{
    const std::string keyword = statement.TakeWord();
    if (keyword == "patch")
        currentPatch = patches[statement.TakeWord()] = std::make_shared<Patch>();
    else if (WAVES.contains(keyword))
        AddVoice(WAVES.at(keyword), statement);
    else if (keyword == "chord")
        AddChord(statement);
    else if (keyword == "phrase")
        AddPhrase(statement);
    else if (keyword == "score")
        BeginScore(statement);
    else if (keyword == "section")
        BeginSection(statement);
    else
        AddTrack(Find(patches, keyword), statement);
}

void ScoreReader::AddVoice(Wave wave, Statement& statement)
{
    if (!currentPatch)
        throw std::invalid_argument("a voice belongs in a patch");
    Voice& voice = currentPatch->voices.emplace_back(Voice{wave});
    for (const auto& [name, field] : VOICE_OPTIONS)
        voice.*field = statement.TakeOption(name, voice.*field);
}

void ScoreReader::AddChord(Statement& statement)
{
    Chord& chord = chords[statement.TakeWord()] = {};
    for (const std::string& note : statement.TakeWords())
        chord.push_back(NoteFrequency(note));
}

void ScoreReader::AddPhrase(Statement& statement)
{
    std::vector<std::string>& phrase = phrases[statement.TakeWord()];
    std::ranges::copy(statement.TakeWords(), std::back_inserter(phrase));
}

void ScoreReader::BeginScore(Statement& statement)
{
    Score& score = scores.emplace_back(Score{statement.TakeWord()});
    score.level = statement.TakeOption("level", score.level);
    score.room = statement.TakeOption("room", score.room);
    score.variants = static_cast<int>(statement.TakeOption("variants", score.variants));
    stepSeconds = statement.TakeOption("step", 0.1);
    swing = statement.TakeOption("swing", 0);
    sectionStart = 0;
    bars.clear();
}

void ScoreReader::BeginSection(Statement& statement)
{
    bars.clear();
    for (const std::string& name : statement.TakeWords())
        bars.push_back(Find(chords, name));
    sectionStart = CurrentScore().loopSeconds;
    CurrentScore().loopSeconds += static_cast<double>(bars.size()) * STEPS_PER_BAR * stepSeconds;
}

void ScoreReader::AddTrack(const std::shared_ptr<Patch>& patch, Statement& statement)
{
    const double gain = statement.TakeOption("gain", 1);
    const double transpose = std::exp2(statement.TakeOption("octave", 0));
    const double start = sectionStart + statement.TakeOption("at", 0);
    const double step = statement.TakeOption("step", stepSeconds);
    const auto swung = [&](int steps) { return steps + swing * (steps % 2); };

    std::vector<Beat> beats;
    AppendBeats(beats, statement.TakeWords());
    if (beats.empty())
        throw std::invalid_argument("a track needs notes");
    if (!bars.empty())
        FillSection(beats);

    for (const Beat& beat : beats) {
        const double held = (swung(beat.start % 2 + beat.steps) - swung(beat.start % 2)) * step * HELD_SHARE;
        for (const std::string& pitch : beat.pitches)
            CurrentScore().notes.push_back({patch, start + swung(beat.start) * step, held,
                                            Frequency(pitch, beat.start) * transpose, gain});
    }
}

Score& ScoreReader::CurrentScore()
{
    if (scores.empty())
        throw std::invalid_argument("sections and tracks belong in a score");
    return scores.back();
}

void ScoreReader::AppendBeats(std::vector<Beat>& beats, const std::vector<std::string>& words) const
{
    for (const std::string& word : words) {
        const int start = beats.empty() ? 0 : beats.back().start + beats.back().steps;
        if (word.starts_with('$')) {
            AppendBeats(beats, Find(phrases, word.substr(1)));
        } else if (word != "|") {
            const auto colon = word.find(':');
            const int steps = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
            if (steps < 1)
                throw std::invalid_argument(word + " has no length");
            beats.push_back({SplitPitches(word.substr(0, colon)), start, steps});
        } else if (start % STEPS_PER_BAR != 0) {
            throw std::invalid_argument("bar " + std::to_string(start / STEPS_PER_BAR + 1) + " is not full");
        }
    }
}

// Repeats a pattern until the section ends.
void ScoreReader::FillSection(std::vector<Beat>& beats) const
{
    const int pattern = beats.back().start + beats.back().steps;
    const int section = static_cast<int>(bars.size()) * STEPS_PER_BAR;
    if (section % pattern != 0)
        throw std::invalid_argument("a track of " + std::to_string(pattern) +
                                    " steps does not fit its section");
    for (std::size_t i = 0; beats[i].start + pattern < section; ++i)
        beats.push_back({beats[i].pitches, beats[i].start + pattern, beats[i].steps});
}

double ScoreReader::Frequency(const std::string& pitch, int step) const
{
    const bool isChordTone = pitch.size() == 1 && pitch[0] >= '1' && pitch[0] <= '9';
    return isChordTone ? bars.at(step / STEPS_PER_BAR).at(pitch[0] - '1') : NoteFrequency(pitch);
}
