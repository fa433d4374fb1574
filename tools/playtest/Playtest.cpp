/*
 * Plays a script line by line, with each run of the game in a forked child process. The child
 * takes over the script at "start" and plays on until "quit", "kill", a failing line or the end,
 * and the parent continues from there. Both see the same position, clock and frame length through
 * the shared progress, and the same log through a file opened before the fork. Other members, such
 * as the settings, are copies in the child, so the parent has to repeat changes to them.
 */
#include "playtest/Playtest.h"

#include "app/GameSettings.h"
#include "engine/files/Files.h"
#include "playtest/ForkedRun.h"
#include "playtest/GameRun.h"
#include "playtest/KillSoak.h"
#include "playtest/RandomRun.h"
#include "services/cloud/JsonTree.h"

#include <QRegularExpression>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

// The count of starts is added to this, so that starts differ from each other but repeat from one
// playtest to the next.
constexpr std::uint64_t SEED = 2030;
// Told from the exit code of a crash under the sanitizers.
constexpr int LINE_FAILED = 3;

// Takes the line by value, so the caller's line keeps its words.
bool StartsWith(ScriptLine line, std::initializer_list<std::string_view> words)
{
    return std::ranges::all_of(words, [&](std::string_view word) { return line.Take(word); });
}

// Takes all the words or none. Otherwise "expect no log" would lose its "expect" to the test for
// "expect log" and match nothing afterwards.
bool TakeWords(ScriptLine& line, std::initializer_list<std::string_view> words)
{
    return StartsWith(line, words) &&
           std::ranges::all_of(words, [&](std::string_view word) { return line.Take(word); });
}

} // namespace

Playtest::Playtest(const std::filesystem::path& file, std::filesystem::path dataFolder)
    : file(file), firstDataFolder(absolute(dataFolder)), dataFolder(firstDataFolder), lines(ReadScript(file)),
      settings(DefaultSettings()), progress(SharedBetweenProcesses<Progress>()),
      log(std::tmpfile(), &std::fclose)
{
    std::filesystem::create_directories(firstDataFolder);
    progress->frameLength = Player::DEFAULT_FRAME_LENGTH;
}

bool Playtest::Play()
{
    try {
        while (progress->nextLine < lines.size()) {
            // The position moves on before the line is played. Report therefore looks one line
            // back, and a child begins with the line after "start".
            ScriptLine line = lines[progress->nextLine++];
            if (!line.Take("start"))
                PlayBetweenRuns(line);
            else if (line.ExpectEnd(); !PlayRunInChildProcess())
                return false;
        }
        return true;
    } catch (const std::exception& error) {
        Report(error.what());
        return false;
    }
}

void Playtest::PlayBetweenRuns(ScriptLine& line)
{
    if (line.Take("store")) {
        SettingsStore store(dataFolder);
        // Read in a statement of its own, since C++ does not fix the order in which the arguments
        // of a call are evaluated.
        const std::string key = line.Word();
        store.SetString(key, line.Rest());
        store.Flush();
    } else if (line.Take("copy")) {
        const std::string source = Expanded(line.Word());
        std::filesystem::copy_file(source, dataFolder / line.Word(),
                                   std::filesystem::copy_options::overwrite_existing);
    } else if (line.Take("cloud")) {
        // Only once the first start has filled it, or the seeds would be written over this.
        const std::filesystem::path tree = dataFolder / "cloud" / "cloud.db";
        if (!std::filesystem::exists(tree))
            throw std::runtime_error("the data folder's cloud is filled at the first start");
        const std::string path = line.Word();
        JsonTree(tree).Write(path, CloudJson::Parse(line.Rest()));
    } else if (line.Take("device")) {
        const std::string name = line.Word();
        // "first" returns to the original folder. Another name, such as "tablet", leads to
        // devices/tablet below it, and the following lines and starts use that folder.
        dataFolder = name == "first" ? firstDataFolder : firstDataFolder / "devices" / name;
        std::filesystem::create_directories(dataFolder);
    } else if (line.Take("away")) {
        progress->clock.Advance(line.Span());
    } else if (line.Take("kills")) {
        const int kills = line.Number();
        const auto seed = static_cast<std::uint64_t>(line.Number());
        KillSoak(dataFolder, settings, Expanded(line.Word())).Run(kills, seed);
    } else if (line.Take("random-run")) {
        const auto frames = static_cast<std::uint64_t>(line.Number());
        RandomRun(dataFolder, settings, progress->clock)
            .Run(frames, static_cast<std::uint64_t>(line.Number()));
    } else if (!PlayAnywhere(line, nullptr)) {
        throw std::runtime_error("this is no line for a game that is not running");
    }
    line.ExpectEnd();
}

bool Playtest::PlayRunInChildProcess()
{
    // The child changes only its own copy of the settings, so the parent plays the "set" lines
    // from here on again once the child has ended.
    const std::size_t firstLine = progress->nextLine;
    progress->wasKilled = false;
    ++starts;
    // A new file for each start, so the log expectations see only the latest one. It must exist
    // before the fork for the parent to read what the child wrote.
    log.reset(std::tmpfile());
    // Text still in a buffer would be copied by the fork and printed by both processes.
    std::fflush(nullptr);

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process could be started");
    if (child == 0) {
        // The game must not live on when the playtest itself is ended.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const bool passed = PlayRun();
        std::fflush(nullptr);
        // Leaves without the exit handlers and static destructors inherited from the parent. It
        // does not flush streams either, hence the call before it.
        _exit(passed ? EXIT_SUCCESS : LINE_FAILED);
    }

    int status = 0;
    waitpid(child, &status, 0);
    // The child has already reported the line, so this is no exception, which Play would report a
    // second time.
    if (WIFEXITED(status) && WEXITSTATUS(status) == LINE_FAILED)
        return false;
    // A death by signal is expected only if the script asked for it.
    if (status != 0 && !progress->wasKilled)
        throw std::runtime_error(fmt::format("the game crashed (wait status {})", status));

    // Settings given meanwhile are for the following starts.
    for (std::size_t index = firstLine; index < progress->nextLine; ++index)
        if (ScriptLine line = lines[index]; StartsWith(line, {"set"}))
            PlayAnywhere(line, nullptr);
    return true;
}

// Runs in the child. Errors end here, as one that escaped would carry the child back into the
// parent's loop in Play.
bool Playtest::PlayRun()
try {
    // Listens before the game is made, to catch its first lines. Each line is flushed at once,
    // because a kill would lose the buffer and LogSoFar reads past it.
    const Log::Listener toFile([this](const Log::Line& line) {
        fmt::print(log.get(), "{}\n", line.text);
        std::fflush(log.get());
    });
    // Looks through the whole script, so one "shot" anywhere prepares every start for pictures.
    const bool takesPictures =
        std::ranges::any_of(lines, [](const auto& line) { return StartsWith(line, {"shot"}); });
    GameRun run(progress->clock, SEED + starts, dataFolder, settings, takesPictures);
    run.Start(progress->frameLength);

    while (progress->nextLine < lines.size()) {
        ScriptLine line = lines[progress->nextLine++];
        if (line.Take("quit"))
            break;
        if (line.Take("kill")) {
            // Must be set before the signal, after which nothing more runs here. The parent reads
            // it to tell this death from a crash.
            progress->wasKilled = true;
            std::fflush(nullptr);
            std::raise(SIGKILL);
        }
        if (!PlayAnywhere(line, &run))
            run.Play(line);
        line.ExpectEnd();
        // Asked after each line, so that whatever it throws is reported against the line just
        // played.
        run.CheckForWarnings();
    }
    run.Quit();
    return true;
} catch (const std::exception& error) {
    Report(error.what());
    return false;
}

// Plays the lines that work with or without a running game; run is null between runs. False means
// that no command matched and the line is untouched, so the caller can try its own.
bool Playtest::PlayAnywhere(ScriptLine& line, GameRun* run)
{
    if (line.Take("set")) {
        const std::string name = line.Word();
        settings.Set(name, Expanded(line.Rest()));
    } else if (line.Take("frame")) {
        // Kept in the shared progress, so a length set during one run also holds for later starts.
        progress->frameLength = line.Span();
        if (progress->frameLength <= TimeSpan::zero())
            throw std::runtime_error("a frame must have a length");
        if (run)
            run->SetFrameLength(progress->frameLength);
    } else if (TakeWords(line, {"expect", "stored"})) {
        ExpectText(line, Stored(line.Word(), run));
    } else if (TakeWords(line, {"expect", "log"})) {
        if (LogSoFar().find(line.Rest()) == std::string::npos)
            throw std::runtime_error("the log does not hold this");
    } else if (TakeWords(line, {"expect", "no", "log"})) {
        if (LogSoFar().find(line.Rest()) != std::string::npos)
            throw std::runtime_error("the log holds this");
    } else if (TakeWords(line, {"expect", "file"})) {
        std::error_code error;
        // For a missing file the size is the largest number, not 0, so the error has to be tested
        // as well.
        if (std::filesystem::file_size(dataFolder / line.Rest(), error) == 0 || error)
            throw std::runtime_error("the data folder holds no such file, or it is empty");
    } else if (line.Take("run")) {
        // The game stands still meanwhile.
        std::fflush(nullptr);
        if (const int status = std::system(Expanded(line.Rest()).c_str()); status != 0)
            throw std::runtime_error(fmt::format("the command failed (wait status {})", status));
    } else if (TakeWords(line, {"print", "stored"})) {
        fmt::print("{}\n", Stored(line.Word(), run));
    } else if (TakeWords(line, {"print", "log"})) {
        fmt::print("{}", LogSoFar());
    } else {
        return false;
    }
    return true;
}

std::string Playtest::Stored(const std::string& key, GameRun* run) const
{
    // A running game is asked through its own store. Otherwise the current device's folder is
    // opened anew.
    return run ? run->Store().GetString(key) : SettingsStore(dataFolder).GetString(key);
}

std::string Playtest::LogSoFar() const
{
    const int descriptor = fileno(log.get());
    // The parent and child share the file's position. Seeking to the end leaves it where the next
    // line belongs, and pread does not move it. A failed read gives an empty text.
    std::string text(static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
    text.resize(
        static_cast<std::size_t>(std::max<ssize_t>(0, pread(descriptor, text.data(), text.size(), 0))));
    return text;
}

std::string Playtest::Expanded(std::string text) const
{
    static const QRegularExpression VARIABLE(R"(\{env:(\w+)\})");
    // Folders and variables are replaced before files, so "{file:{data}/token}" first becomes a
    // plain path and then the file's text. {data} stays the first device's folder even after
    // "device".
    QString expanded = ToQString(text)
                           .replace("{data}", ToQString(firstDataFolder.string()))
                           .replace("{here}", ToQString(absolute(file).parent_path().string()));
    // Each search starts again from the beginning, so a placeholder inside a value is replaced
    // too. An unset variable is an error, an empty one is not.
    for (QRegularExpressionMatch match = VARIABLE.match(expanded); match.hasMatch();
         match = VARIABLE.match(expanded)) {
        const char* value = std::getenv(match.captured(1).toStdString().c_str());
        if (!value)
            throw std::runtime_error("the environment has no " + match.captured(1).toStdString());
        expanded.replace(match.capturedStart(), match.capturedLength(), QString::fromLocal8Bit(value));
    }
    // What a command of the script made, such as a token.
    static const QRegularExpression FILE_TEXT(R"(\{file:([^}]+)\})");
    for (QRegularExpressionMatch match = FILE_TEXT.match(expanded); match.hasMatch();
         match = FILE_TEXT.match(expanded)) {
        const std::optional<std::string> text = Files::Read(match.captured(1).toStdString());
        if (!text)
            throw std::runtime_error("there is no file " + match.captured(1).toStdString());
        // Trimmed, because the output of a command usually ends in a line break.
        expanded.replace(match.capturedStart(), match.capturedLength(), ToQString(*text).trimmed());
    }
    return expanded.toStdString();
}

void Playtest::Report(std::string_view reason) const
{
    const ScriptLine& line = lines[progress->nextLine - 1];
    // Brings out what the script has printed before the error that followed it.
    std::fflush(stdout);
    fmt::print(stderr, "{}:{}: {}\n    {}\n", file.string(), line.number, line.text, reason);
}
