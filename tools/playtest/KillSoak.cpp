/*
 * Kills the game at random and at aimed moments, and checks after each kill that the next start
 * works and, for a prestige or a cloud adoption, that the save is not a mixture. The parent
 * prepares a folder, forks the game, waits until the child reports through shared memory that the
 * aimed work has begun, and kills it after a random delay. The child also reports when the work
 * ended and how long it took, from which the parent sets the range of later delays. SetUpFolders
 * must run before the first kill.
 */
#include "playtest/KillSoak.h"

#include "engine/chance/Chance.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "playtest/GameRun.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using Clockwork = std::chrono::steady_clock;

namespace {

constexpr TimeSpan FRAME_LENGTH = 100ms;
// Far more than a start takes under the sanitizers on a busy machine.
constexpr std::chrono::seconds HANG = std::chrono::minutes(5);
constexpr std::string_view EVENT_SAVE_NAME = "event_save_winter.mrf";
// A player past the tutorials, whom no first-time window holds up.
const std::vector<std::pair<std::string, std::string>> PAST_TUTORIALS = {
    {"TUTORIAL_STEP", "4"},
    {"CAMPAIGN_TUTORIAL", "8"},
    {"STARTER_PACK", "False;700000000000000000"},
    {"TWELVE_TRAITS", "1"}};
// Parts enough for a prestige, and the campaign that it takes back.
const std::vector<std::pair<std::string, std::string>> BEFORE_PRESTIGE = {
    {"BUILT_PARTS_PANZER1", "1000,2000,2000"}, {"UPGRADES_PANZER1", "0,0,0"}, {"CAMPAIGN_PROGRESS", "4"}};
// The event begins with the tenth part of the first vehicle.
const std::vector<std::pair<std::string, std::string>> IN_EVENT = {
    {"BUILT_PARTS_PANZER1", "1000,2000,2000,2500,2000,2500,3000,4000,3000,7"},
    {"UPGRADES_PANZER1", "0,0,0,0,0,0,0,0,0,0"}};
// The longer game waits in the cloud; the shorter one on the device signs in and adopts it.
const std::vector<std::pair<std::string, std::string>> LONGER_GAME = {{"CRYSTALS", "77"},
                                                                      {"CAMPAIGN_PROGRESS", "12"}};
// CheckStoredSave recognises this game by its BT-7 parts, "5", and the cloud's by campaign "12"
// and crystals "77". The values here and there must be changed together.
const std::vector<std::pair<std::string, std::string>> SHORTER_GAME = {
    {"BUILT_PARTS_PANZER1", "1000,2000,500"},
    {"UPGRADES_PANZER1", "6,0,0"},
    {"BUILT_PARTS_BT7", "5"},
    {"UPGRADES_BT7", "0"}};

// Indexed by Moment, so the order must follow the enum, as must the folder names in FolderOf.
constexpr std::array<const char*, 5> MOMENT_NAMES = {"at random", "during a download", "during a prestige",
                                                     "during an event save", "during a cloud adoption"};

// Calls for the same folder add up: keys stored earlier stay unless they are given again. The
// flush is needed because the game reads the folder from a process of its own.
void Store(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& values)
{
    SettingsStore store(folder);
    for (const auto& [key, value] : values)
        store.SetString(key, value);
    if (!store.Flush())
        throw std::runtime_error("the settings could not be prepared");
}

// Words left over at the end of the line are an error, and a Qt warning fails the very line that
// caused it.
void Play(GameRun& run, const std::string& text)
{
    ScriptLine line(0, text);
    run.Play(line);
    line.ExpectEnd();
    run.CheckForWarnings();
}

// A failed expectation is the answer no. A Qt warning caught here is not lost, since GameRun keeps
// it and the next Play throws it.
bool IsShown(GameRun& run, const std::string& path)
{
    try {
        Play(run, fmt::format("expect {} shown", path));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// What a start may show after the clock has moved on.
void CloseWhatWaits(GameRun& run)
{
    // Each round looks for all three closers again, so a window that appears only after another
    // has closed is still caught, up to the fourth round.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Play(run, "wait 1s");
        for (const char* closer : {"UIOfflineEarnings/closeButton", "CloseDailyRewardWindow", "Close"})
            if (IsShown(run, closer))
                Play(run, fmt::format("tap {}", closer));
    }
}

std::int64_t MicrosecondsSince(Clockwork::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clockwork::now() - start).count();
}

} // namespace

// The windows are in microseconds: aimed work starts with 50 ms, open-ended play gets 3 s. The
// shared memory is mapped here, before any fork, so that each child inherits the same mapping.
KillSoak::KillSoak(const fs::path& folder, Settings settings, fs::path eventSave)
    : root(folder / "kills"), settings(std::move(settings)), eventSave(std::move(eventSave)),
      shared(SharedBetweenProcesses<Shared>())
{
    // The aimed work grows this until it has been seen to end.
    killWindow.fill(50'000);
    // Random play and saving go on until the kill.
    killWindow[AT_RANDOM] = 3'000'000;
    killWindow[EVENT_SAVE] = 3'000'000;
}

void KillSoak::Run(int kills, std::uint64_t seed)
{
    const auto start = Clockwork::now();
    SetUpFolders();
    Chance chance(seed);
    for (int kill = 0; kill < kills; ++kill) {
        // Half of them aimed at a piece of work that writes a save.
        const int roll = chance.Range(0, 2 * (MOMENT_COUNT - 1));
        // With five moments the roll runs from 0 to 7. Rolls 0 to 3 give moment 0, at random;
        // rolls 4 to 7 give 4 - 3 = 1 up to 7 - 3 = 4, so each aimed moment gets an eighth of the
        // kills.
        const auto moment = static_cast<Moment>(roll < MOMENT_COUNT - 1 ? 0 : roll - (MOMENT_COUNT - 2));
        // Seed 3 gives 300000, 300001 and so on, so neighbouring seeds share no game seed before
        // 100,000 kills. The message below counts kills from 1, this number from 0.
        const std::uint64_t runSeed = seed * 100'000 + std::uint64_t(kill);
        try {
            KillOnce(moment, runSeed);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("kill {} of seed {} ({}, game seed {}): {}", kill + 1, seed,
                                                 MOMENT_NAMES[moment], runSeed, error.what()));
        }
    }
    fmt::print(
        "{} kills: {} at random, {} during a download, {} during a prestige, {} during an event save, {} "
        "during a cloud adoption; {} before the aimed work ended, which took up to {} ms, {} ms and {} ms; "
        "every start after them passed; {:.0f} s\n",
        kills, this->kills[AT_RANDOM], this->kills[DOWNLOAD], this->kills[PRESTIGE], this->kills[EVENT_SAVE],
        this->kills[CLOUD_ADOPTION], killedDuringWork, longestWork[DOWNLOAD] / 1000,
        longestWork[PRESTIGE] / 1000, longestWork[CLOUD_ADOPTION] / 1000,
        double(MicrosecondsSince(start)) / 1e6);
}

void KillSoak::SetUpFolders()
{
    // Leftovers of an earlier soak would distort the count of files set aside, and an old cloud
    // save could stand in for the new one.
    fs::remove_all(root);
    for (int moment = 0; moment < MOMENT_COUNT; ++moment)
        fs::create_directories(FolderOf(Moment(moment)));
    // The folders for random play and downloads stay empty and begin as new games. The one for the
    // cloud is filled by Prepare before each kill.
    Store(FolderOf(PRESTIGE), PAST_TUTORIALS);
    Store(FolderOf(EVENT_SAVE), PAST_TUTORIALS);
    Store(FolderOf(EVENT_SAVE), IN_EVENT);
    fs::copy_file(eventSave, FolderOf(EVENT_SAVE) / EVENT_SAVE_NAME);

    // The longer game, with an event's progress, goes to the cloud from a device of its own.
    const fs::path longer = root / "cloud-longer";
    fs::create_directories(longer);
    Store(longer, PAST_TUTORIALS);
    Store(longer, IN_EVENT);
    Store(longer, LONGER_GAME);
    fs::copy_file(eventSave, longer / EVENT_SAVE_NAME);
    // Signs in with the account and the cloud folder that the adoption runs use as well, so each
    // of them finds this longer game waiting. It runs in a process of its own like the games that
    // are killed.
    ForkedRun upload([&] {
        GameRun run(shared->clock, 1, longer, SettingsOf(CLOUD_ADOPTION), false);
        run.Start(FRAME_LENGTH);
        for (const char* line : {"tap UISettingsButton/button", "tap logInButton", "wait 3s"})
            Play(run, line);
        run.Quit();
        return true;
    });
    // Any status but zero means a failure, whether the child returned an exit code or died from a
    // signal.
    if (upload.Wait(HANG) != 0)
        throw std::runtime_error("the longer game could not be put into the cloud");
}

// Restores what the last run of this moment may have used up. Random play and event saves need
// nothing and go on from whatever the kill before left on disk.
void KillSoak::Prepare(Moment moment)
{
    const fs::path folder = FolderOf(moment);
    if (moment == DOWNLOAD) {
        // Without its assets the next start has to download them again.
        fs::remove_all(folder / "assets");
    } else if (moment == PRESTIGE) {
        // Puts back the parts, upgrades and campaign only. The prestige count keeps growing from
        // kill to kill, which is why KillOnce notes it beforehand.
        Store(folder, BEFORE_PRESTIGE);
    } else if (moment == CLOUD_ADOPTION) {
        // The whole folder goes, so that the device is signed out again and has nothing left of
        // the game it adopted last time.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Store(folder, PAST_TUTORIALS);
        Store(folder, SHORTER_GAME);
    }
}

void KillSoak::KillOnce(Moment moment, std::uint64_t seed)
{
    Prepare(moment);
    // Read after Prepare and before the fork, while no game has the folder open.
    const int prestigesBefore = SettingsStore(FolderOf(moment)).GetInt("PRESTIGE_COUNT");
    // Counted after Prepare, which may itself delete files that were set aside.
    const std::size_t setAsideBefore = FilesSetAside();

    // Random play and downloads are aimed at from the start of the process on.
    shared->begun = moment == AT_RANDOM || moment == DOWNLOAD;
    // Must be reset before the fork, or the child's report could be wiped out or the last child's
    // taken for it.
    shared->done = false;
    Chance chance(seed);
    {
        // The block ends the child's life before the save is checked. If anything in it throws,
        // the destructor kills the process.
        ForkedRun run([&] { return PlayUntilKilled(moment, seed); });
        // Also stops when the child has ended too early, which the check of the wait status then
        // reports.
        for (const auto started = Clockwork::now(); !shared->begun && !run.HasEnded();) {
            if (Clockwork::now() - started > HANG)
                throw std::runtime_error("the game hung before the aimed work");
            std::this_thread::sleep_for(100us);
        }
        const auto begun = Clockwork::now();
        const int delay = chance.Range(0, int(killWindow[moment]));
        while (MicrosecondsSince(begun) < delay && !run.HasEnded())
            std::this_thread::sleep_for(50us);
        // Read just before the kill, as it decides whether the reported length may be used and
        // whether this kill counts as one during the work.
        const bool wasDone = shared->done;
        run.Kill();
        const int status = run.Wait();
        // The child waits for its kill without end, so any other status means that it failed or
        // crashed by itself.
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw std::runtime_error(fmt::format("the game ended before the kill (wait status {})", status));
        // Past the longest work seen, so that some kills find it over.
        if (wasDone)
            longestWork[moment] = std::max(longestWork[moment], shared->workMicroseconds.load());
        // Work that took 400 ms gives a window of 600 ms, so about a third of the delays outlast
        // it. Until an end has been seen, the window grows by half with each kill, from 50 ms to
        // 75 and 112.5 and on to 10 s at most. Random play and event saves never report an end and
        // keep their 3 s.
        if (longestWork[moment] > 0)
            killWindow[moment] = longestWork[moment] * 3 / 2;
        else if (moment != AT_RANDOM && moment != EVENT_SAVE)
            killWindow[moment] = std::min<std::int64_t>(killWindow[moment] * 3 / 2, 10'000'000);
        if (!wasDone && moment != AT_RANDOM && moment != EVENT_SAVE)
            ++killedDuringWork;
    }
    ++kills[moment];

    CheckStoredSave(moment, prestigesBefore);
    // A fresh process loads the save that the kill left, as a player's next start would.
    ForkedRun start([&] { return StartAfterKill(moment, seed); });
    if (const int status = start.Wait(HANG); status != 0)
        throw std::runtime_error(fmt::format("the next start failed (wait status {})", status));
    // Looks at all folders, so a new file of this kind means that the last start, or the game that
    // was killed, met a save it could not read.
    if (FilesSetAside() != setAsideBefore)
        throw std::runtime_error("a save that could not be read was set aside");
}

bool KillSoak::PlayUntilKilled(Moment moment, std::uint64_t seed)
{
    GameRun run(shared->clock, seed, FolderOf(moment), SettingsOf(moment), false);
    const auto start = Clockwork::now();
    // Start returns once the game is loaded, so for a download the time it takes is the aimed work
    // itself.
    run.Start(FRAME_LENGTH);
    if (moment == DOWNLOAD) {
        shared->workMicroseconds = MicrosecondsSince(start);
        shared->done = true;
    }
    // The aimed moments tap certain buttons, which a waiting window could cover. The time spent
    // here does not count, as their work has not begun yet.
    if (moment != AT_RANDOM && moment != DOWNLOAD)
        CloseWhatWaits(run);
    PlayMoment(moment, run, seed);
    // Waits for the kill.
    for (;;)
        Play(run, "wait 10s");
}

void KillSoak::PlayMoment(Moment moment, GameRun& run, std::uint64_t seed)
{
    // Raising this flag releases the parent, whose delay starts from here. It must therefore come
    // directly before the step that is aimed at.
    const auto begin = [&] {
        shared->begun = true;
        return Clockwork::now();
    };
    // The length is stored before the flag, since the parent reads it once it has seen that the
    // work is done.
    const auto end = [&](Clockwork::time_point begun) {
        shared->workMicroseconds = MicrosecondsSince(begun);
        shared->done = true;
    };
    if (moment == AT_RANDOM) {
        // The remainder keeps the seed to nine digits, which fit an int: game seed 3000000007
        // becomes 7.
        Play(run, fmt::format("random 1000000 {}", seed % 1'000'000'000));
    } else if (moment == PRESTIGE) {
        Play(run, "tap UIPrestigeButton/button");
        Play(run, "tap applyPrestigeButton");
        // The taps before this one only open the windows; the confirmation is what changes the
        // save. The second of waiting belongs to the work, so that kills also fall in the time
        // after the tap.
        const auto begun = begin();
        Play(run, "tap confirmApplyPrestigeButton");
        Play(run, "wait 1s");
        end(begun);
    } else if (moment == EVENT_SAVE) {
        // The event may already be running from an earlier kill, as this folder is never put back.
        if (IsShown(run, "startEventButton"))
            Play(run, "tap startEventButton");
        begin();
        // Each pause saves, and the event's currency has grown since the last.
        for (;;) {
            Play(run, "away 30s");
            Play(run, "wait 0.3s");
        }
    } else if (moment == CLOUD_ADOPTION) {
        Play(run, "tap UISettingsButton/button");
        const auto begun = begin();
        Play(run, "tap logInButton");
        Play(run, "wait 3s");
        end(begun);
    }
}

// Before the next start, which may save anew.
void KillSoak::CheckStoredSave(Moment moment, int prestigesBefore) const
{
    const SettingsStore store(FolderOf(moment));
    const auto stored = [&](const char* key) { return store.GetString(key); };
    if (moment == PRESTIGE) {
        // The count, the parts and the campaign must tell the same story. If the count went from 1
        // to 2 while the parts are still "1000,2000,2000", both flags are true and the save is a
        // mixture; if the count stayed and the parts are gone, both are false and it is one too.
        const bool hasPrestiged = store.GetInt("PRESTIGE_COUNT") != prestigesBefore;
        // The positions 0 and 2 rely on the order of the entries in BEFORE_PRESTIGE.
        const bool hasPartsBefore = stored("BUILT_PARTS_PANZER1") == BEFORE_PRESTIGE[0].second;
        const bool hasCampaignBefore = stored("CAMPAIGN_PROGRESS") == BEFORE_PRESTIGE[2].second;
        if (hasPrestiged == hasPartsBefore || hasPrestiged == hasCampaignBefore)
            throw std::runtime_error(
                fmt::format("the prestige was saved in part: count {} after {}, parts {}, "
                            "campaign {}",
                            stored("PRESTIGE_COUNT"), prestigesBefore, stored("BUILT_PARTS_PANZER1"),
                            stored("CAMPAIGN_PROGRESS")));
    } else if (moment == CLOUD_ADOPTION) {
        const bool hasOwnGame = stored("BUILT_PARTS_BT7") == "5";
        const bool hasCloudGame = stored("CAMPAIGN_PROGRESS") == "12" && stored("CRYSTALS") == "77";
        // Exactly one of the two games must be there. Both at once means that BT-7 parts outlived
        // the adoption; neither means that the device's game has gone before the cloud's campaign
        // and crystals were in place.
        if (hasOwnGame == hasCloudGame)
            throw std::runtime_error(
                fmt::format("the cloud save was adopted in part: BT-7 parts {}, campaign {}, "
                            "crystals {}",
                            stored("BUILT_PARTS_BT7"), stored("CAMPAIGN_PROGRESS"), stored("CRYSTALS")));
    }
}

bool KillSoak::StartAfterKill(Moment moment, std::uint64_t seed)
{
    std::mutex mutex;
    std::string faults;
    // Declared before the game, so that it also hears what is logged while the save is loaded.
    // Unlike GameRun's own check it takes any warning or error, not just Qt's.
    const Log::Listener listener([&](const Log::Line& line) {
        if (line.level != Log::Level::INFO) {
            const std::scoped_lock lock(mutex);
            faults += "\n    " + line.text;
        }
    });
    GameRun run(shared->clock, seed + 1, FolderOf(moment), SettingsOf(moment), false);
    run.Start(FRAME_LENGTH);
    Play(run, "wait 2s");
    // Quitting comes before the look at the faults, so that messages from the shutdown count.
    run.Quit();
    const std::scoped_lock lock(mutex);
    if (!faults.empty())
        throw std::runtime_error("the start after the kill logged:" + faults);
    return true;
}

std::size_t KillSoak::FilesSetAside() const
{
    std::size_t count = 0;
    // Goes through the folders of all moments and the one that filled the cloud, so only a
    // comparison of two counts says anything about a single kill.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        count += name.starts_with("settings-damaged-") || name.starts_with("unreadable-");
    }
    return count;
}

fs::path KillSoak::FolderOf(Moment moment) const
{
    constexpr std::array<const char*, MOMENT_COUNT> FOLDERS = {"random", "download", "prestige", "event",
                                                               "cloud"};
    return root / FOLDERS[moment];
}

Settings KillSoak::SettingsOf(Moment moment) const
{
    Settings given = settings;
    // Only this moment signs in. Its cloud is a folder below the root, which SetUpFolders empties
    // and the upload fills.
    if (moment == CLOUD_ADOPTION) {
        given.Set("account", "ann");
        given.Set("cloud_host", "file://" + (root / "cloud-host").string());
    }
    return given;
}
