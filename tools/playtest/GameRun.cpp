/*
 * Carries out script lines on a running game, where the first word of a line picks the action and
 * a failed one throws. Start comes first and waits until the game is loaded, then come the lines,
 * then Quit. Log messages arrive through a listener and are gathered under a mutex, and Qt's
 * warnings among them are thrown at the next check.
 */
#include "playtest/GameRun.h"

#include "playtest/ControlFinder.h"
#include "playtest/RandomPlay.h"
#include "services/survey/ProcessDeepLinkManager.h"

#include <QClipboard>
#include <QRegularExpression>

#include <fmt/format.h>

namespace {

std::unique_ptr<QGuiApplication> MakeApplication(bool takesPictures)
{
    // QGuiApplication keeps referring to the count and the arguments for as long as it lives, so
    // they must be static. Both preparations run before it is constructed.
    static char name[] = "playtest";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    Game::PrepareProcess();
    Player::PrepareProcess(takesPictures);
    return std::make_unique<QGuiApplication>(count, arguments);
}

// The whole text must match: a pattern that may match a part, such as 48\d in 7480, passes on wrong values.
QRegularExpression WholeMatch(const std::string& pattern)
{
    QRegularExpression expression(QRegularExpression::anchoredPattern(ToQString(pattern)));
    if (!expression.isValid())
        throw std::runtime_error(
            fmt::format("'{}' is no pattern: {}", pattern, expression.errorString().toStdString()));
    return expression;
}

} // namespace

void ExpectText(ScriptLine& line, const std::string& actual)
{
    const std::string relation = line.Word();
    // The expected text is the whole rest of the line, so it may contain spaces.
    const std::string expected = line.Rest();
    bool fits = false;
    if (relation == "=")
        fits = actual == expected;
    else if (relation == "!=")
        fits = actual != expected;
    else if (relation == "~")
        fits = WholeMatch(expected).match(ToQString(actual)).hasMatch();
    else
        throw std::runtime_error(fmt::format("'{}' is nothing to expect", relation));
    if (!fits)
        throw std::runtime_error(fmt::format("it is \"{}\"", actual));
}

// Members are built in the order of their declaration: the log listener first, so that it hears
// what the others log while they start, then the application, which must exist before the game and
// outlive it.
GameRun::GameRun(ManualClock& clock, std::uint64_t seed, const std::filesystem::path& dataFolder,
                 Settings settings, bool takesPictures)
    : application(MakeApplication(takesPictures)),
      game({clock, seed, std::make_unique<DataFolder>(dataFolder), std::move(settings)}),
      player(game.engine, clock)
{
}

void GameRun::Start(TimeSpan frameLength)
{
    player.frameLength = frameLength;
    player.WaitUntilLoaded();
    CheckForWarnings();
}

void GameRun::Quit()
{
    // Checked after quitting, so that warnings from the shutdown count as well.
    game.engine.Quit();
    CheckForWarnings();
}

void GameRun::Play(ScriptLine& line)
{
    const std::string command = line.Word();
    if (command == "wait") {
        player.Wait(line.Span());
    } else if (command == "away") {
        player.BeAway(line.Span());
    } else if (command == "tap") {
        Tap(line);
    } else if (command == "drag") {
        // Read in a statement of its own, because two Word() calls in one argument list could run
        // in either order and swap the ends of the drag. The numbers of "random" and "resize" are
        // read apart for the same reason.
        QQuickItem& from = player.Find(line.Word());
        player.Drag(from, player.Find(line.Word()));
    } else if (command == "expect") {
        Expect(line);
    } else if (command == "within") {
        Await(line);
    } else if (command == "print") {
        fmt::print("{}\n", ControlFinder::TextOf(player.Find(line.Word())));
    } else if (command == "shot") {
        if (!player.Screenshot().save(ToQString(line.Rest())))
            throw std::runtime_error("the picture could not be written");
    } else if (command == "links" && line.Take("refused")) {
        urls.Release();
    } else if (command == "link") {
        ProcessDeepLinkManager::Instance()->OnDeepLinkActivated(line.Rest());
    } else if (command == "random") {
        const int moves = line.Number();
        PlayAtRandom(player, game.engine, moves, static_cast<std::uint64_t>(line.Number()));
    } else if (command == "resize") {
        const int width = line.Number();
        player.Resize({width, line.Number()});
    } else {
        throw std::runtime_error("this is no line for a game that is running");
    }
}

void GameRun::PlayFramesAtRandom(std::uint64_t frames, std::uint64_t seed)
{
    // The number of moves is set as high as an int goes, so that the frame count is what ends the
    // play.
    PlayAtRandom(player, game.engine, std::numeric_limits<int>::max(), seed, frames);
    CheckForWarnings();
}

void GameRun::Tap(ScriptLine& line)
{
    const std::string path = line.Word();
    // The control is looked up again for each tap, since the tap before may have replaced it.
    // Without a number there is one tap.
    for (int taps = line.AtEnd() ? 1 : line.Number(); taps > 0; --taps)
        player.Tap(player.Find(path));
}

void GameRun::Expect(ScriptLine& line)
{
    const auto check = [](bool holds, const char* otherwise) {
        if (!holds)
            throw std::runtime_error(otherwise);
    };
    const std::string path = line.Word();
    if (path == "log-clean") {
        // The listener may be writing from another thread. This count takes in the game's own
        // warnings and errors, not just Qt's.
        const std::scoped_lock lock(mutex);
        check(problemsLogged == 0, "the log holds a warning or an error");
    } else if (path == "clipboard") {
        ExpectText(line, QGuiApplication::clipboard()->text().toStdString());
    } else if (line.Take("hidden")) {
        // A misspelt name must not pass for hidden.
        if (!ControlFinder::NamesAbsentComponent(game.engine.stage.Root(), path))
            check(!ControlFinder::IsShown(player.Find(path)), "it is shown");
    } else if (line.Take("shown")) {
        check(ControlFinder::IsShown(player.Find(path)), "it is hidden");
    } else if (line.Take("enabled")) {
        check(player.Find(path).isEnabled(), "it is disabled");
    } else if (line.Take("disabled")) {
        check(!player.Find(path).isEnabled(), "it is enabled");
    } else if (line.Take("below")) {
        const QQuickItem& control = player.Find(path);
        const QQuickItem& above = player.Find(line.Word());
        // Both edges are in scene coordinates. An upper control that ends at 120 and a lower one
        // that starts at 100 overlap by 20 and fail; edges that just touch give 0 and pass.
        const qreal overlap = above.mapRectToScene(above.boundingRect()).bottom() -
                              control.mapRectToScene(control.boundingRect()).top();
        if (overlap > 0)
            throw std::runtime_error(fmt::format("it reaches {:.0f} pixels up into it", overlap));
    } else {
        ExpectText(line, ControlFinder::TextOf(player.Find(path)));
    }
}

void GameRun::Await(ScriptLine& line)
{
    constexpr TimeSpan BETWEEN_LOOKS = 250ms;
    // There is always a look at the start and one when the time is up: "within 1s" looks five
    // times with four waits of 250 ms between. The last failure is the one that is thrown.
    for (TimeSpan left = line.Span();; left -= BETWEEN_LOOKS) {
        try {
            // Each try reads a copy, as a failed one has already used up words of the line. After
            // a success the line takes over the copy's position, so that leftover words can still
            // be noticed.
            ScriptLine expectation = line;
            Expect(expectation);
            line = expectation;
            return;
        } catch (const std::runtime_error&) {
            if (left <= TimeSpan::zero())
                throw;
        }
        player.Wait(BETWEEN_LOOKS);
    }
}

void GameRun::NoteWarning(const Log::Line& line)
{
    if (line.level == Log::Level::INFO)
        return;
    const std::scoped_lock lock(mutex);
    // Every line above INFO is counted, but only Qt's are kept for CheckForWarnings. The game's
    // own show up in "expect log-clean".
    ++problemsLogged;
    if (line.text.starts_with(Engine::QT_LOG_PREFIX))
        warnings += "\n    " + line.text;
}

void GameRun::CheckForWarnings()
{
    const std::scoped_lock lock(mutex);
    // The warnings are not cleared, so once there is one, each later check throws too.
    if (!warnings.empty())
        throw std::runtime_error("Qt warned:" + warnings);
}
