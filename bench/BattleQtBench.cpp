#include "Budget.h"
#include "LiveGame.h"
#include "campaign/field/UIBattle.h"
#include "campaign/root/CampaignController.h"
#include "engine/files/Files.h"
#include "unit/campaign/CampaignFixture.h"

#include <QProcess>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

// Without a display these figures are for Qt's own software renderer; under xvfb-run, for OpenGL in software.
namespace {

constexpr float FRAME_TIME = 1 / 60.f;
constexpr std::size_t ENEMIES = 30;
constexpr std::size_t BULLETS = 100;

using Stopwatch = std::chrono::steady_clock;

// Nine vehicles that cannot lose against enemies with amounts as long as those of the last levels.
class Crowd : public CampaignFixture {
public:
    explicit Crowd(const char* enemyArmor)
    {
        const Json vehicle = root["player_vehicles"][0];
        const Json row = TankRow();
        root["player_vehicles"] = document["tankdata"] = Json::array();
        team.Empty();
        for (const VehicleType type : std::span(BUILDABLE_VEHICLES).first(CampaignTeam::TOTAL_TEAM_SLOTS))
            AddVehicle(type, vehicle, row);

        root["bullets"] = Json::parse(R"([{"type": "Cannon", "look": "shell", "speed": 450},
                                          {"type": "Bomb", "look": "bomb"}])");
        container["grounds"][0] = ShippedGround();
        container["grounds"][0].update({{"name", "grass"}, {"speed", 40}});
        container["enemies"][0].update(LookOf(VehicleType::T34, vehicle));
        container["enemies"][0]["guns"][0]["id"] = "gun";
        EnemyRow().update({{"armor", enemyArmor}, {"speed", "20"}, {"coin_value", "1.5AE"}});
        EnemyRow()["enemy_gun"][0].update({{"damage", "1.23AE"}, {"reload", "0.28"}});
        LevelRow().update({{"min_spawn_freq", "0.25"}, {"max_spawn_freq", "0.25"}});
        Start();
    }

    // Until the field is full, and from then on with no more enemies.
    void Muster()
    {
        while (level->SpawnedEnemies().size() < ENEMIES)
            level->Update(FRAME_TIME);
        LevelTemplate& prefab = *data.levels[0].levelTemplate;
        prefab.minEnemySpawnRate = prefab.maxEnemySpawnRate = 1e6;
        Fight(3);
    }

private:
    static Json ShippedGround()
    {
        return Json::parse(Files::Read(Files::Bundle() / "host/assets/Levels1.json").value())["grounds"][0];
    }

    static Json LookOf(VehicleType type, Json vehicle)
    {
        vehicle["hull"]["picture"] = fmt::format("vehicles/{}-hull.png", AssetNameOf(type));
        vehicle["guns"][0]["turret"]["picture"] = fmt::format("vehicles/{}-turret.png", AssetNameOf(type));
        vehicle["tank_id"] = static_cast<int>(type);
        return vehicle;
    }

    void AddVehicle(VehicleType type, const Json& vehicle, Json row)
    {
        root["player_vehicles"].push_back(LookOf(type, vehicle));
        row.update(
            {{"tank_id", std::to_string(static_cast<int>(type))}, {"armor", "9AH"}, {"repair", "1AG"}});
        row["tank_gun"][0].update({{"damage", "1.5AC"}, {"reload", "0.2"}});
        document["tankdata"].push_back(row);
        Model(type).CampaignLevel = 250;
        team.AddToTeam(type);
    }
};

// The median frame of the plain Qt Quick scene of the same pictures, drawn the same way, in milliseconds.
double AnchorFrame(std::size_t frames)
{
    QProcess anchor;
    anchor.start(BATTLE_ANCHOR, {QString::number(frames)});
    if (!anchor.waitForFinished(60'000) || anchor.exitCode() != 0)
        return 0;
    return anchor.readAllStandardOutput().trimmed().toDouble();
}

// Gives the median of many frames, and with the rendering, how it compares with the plain scene's just after.
void MeasureFrames(benchmark::State& state, bool withRendering)
{
    LiveGame live;
    Player& player = *live.player;
    // The campaign's own screen, its bars and buttons around the field, shows the crowded battle in place of
    // its level. That level goes on as it would, unseen.
    player.Tap(player.Find("OpenCampaign"));
    const auto isLevelShown = [] {
        return CampaignController::Instance() && CampaignController::Instance()->isLevelShown;
    };
    for (int frame = 0; frame < 600 && !isLevelShown(); ++frame)
        player.RunFrame();
    if (!isLevelShown())
        return state.SkipWithError("The campaign did not open its level.");
    // Past the level's opening banner, to the battle as it is played.
    player.Wait(5s);
    Crowd crowd("9AH");
    crowd.Muster();
    CampaignController::Instance()->battleView->Show(&*crowd.level);
    player.Screenshot();

    // Our painting ends with the synchronisation. What follows is the renderer's work.
    QQuickWindow& window = live.game->engine.stage.Window();
    Stopwatch::time_point painted;
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, [&] { painted = Stopwatch::now(); });

    for (auto _ : state) {
        std::vector<Budget::Seconds> frames(90);
        std::size_t bullets = 0;
        for (Budget::Seconds& frame : frames) {
            const auto start = Stopwatch::now();
            crowd.level->Update(FRAME_TIME);
            player.RunFrame();
            benchmark::DoNotOptimize(window.grabWindow());
            frame = (withRendering ? Stopwatch::now() : painted) - start;
            bullets += crowd.level->Bullets().size();
        }
        if (crowd.level->SpawnedEnemies().size() < ENEMIES || bullets < BULLETS * frames.size())
            state.SkipWithError("The field is not as crowded as it should be.");
        // BATTLE_PICTURE=FILE.png keeps the last frame, to compare how the field looks.
        if (const QString picture = qEnvironmentVariable("BATTLE_PICTURE"); !picture.isEmpty())
            window.grabWindow().save(picture);
        std::ranges::sort(frames);
        const Budget::Seconds median = frames[frames.size() / 2];
        state.SetIterationTime(median.count());
        if (withRendering) {
            const double anchor = AnchorFrame(frames.size());
            if (anchor <= 0)
                state.SkipWithError("The plain Qt scene could not be drawn.");
            state.counters["x plain Qt"] = median / 1ms / anchor;
        }
    }
}

void GameCode(benchmark::State& state)
{
    MeasureFrames(state, false);
}

void WholeFrame(benchmark::State& state)
{
    MeasureFrames(state, true);
}

double KibibytesInUse()
{
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

void HourOfBattle(benchmark::State& state)
{
    MakeApplication();
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        Crowd crowd("200AE");
        crowd.Fight(5 * 60);
        const double early = KibibytesInUse();
        crowd.Fight(55 * 60);
        state.counters["KiB"] = KibibytesInUse() - early;
        state.SetIterationTime(Budget::Seconds(Stopwatch::now() - start).count());
    }
}

double ResidentMegabytes()
{
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * getpagesize()) / 1e6;
}

// The whole game in a campaign's battle, every frame drawn. Its time is that of the ten minutes.
void TenMinutesOfBattle(benchmark::State& state)
{
    constexpr TimeSpan SETTLING = 2min;
    constexpr TimeSpan PLAYED = 10min;
    for (auto _ : state) {
        LiveGame live;
        Player& player = *live.player;
        QQuickWindow& window = live.game->engine.stage.Window();
        player.Tap(player.Find("OpenCampaign"));
        // Which puts the window on the screen, where it is drawn as a player sees it.
        player.Screenshot();
        player.frameLength = 250ms;
        const auto play = [&](TimeSpan span) {
            for (TimeSpan left = span; left > TimeSpan::zero(); left -= player.frameLength) {
                player.RunFrame();
                benchmark::DoNotOptimize(window.grabWindow());
            }
        };
        play(SETTLING);
        const double settled = ResidentMegabytes();
        const auto start = Stopwatch::now();
        play(PLAYED);
        state.SetIterationTime(Budget::Seconds(Stopwatch::now() - start).count());
        state.counters["MB gained"] = ResidentMegabytes() - settled;
        if (!player.Find("UIBattle").isVisible())
            state.SkipWithError("No battle was running.");
    }
}

const auto GAME_CODE = Budget("Battle of 9, 30 and 100 bullets: game code", GameCode, 1500us).TimedByHand();
// Half a frame at 60 Hz, and no more than a plain Qt Quick scene of the same pictures.
const auto WHOLE_FRAME =
    Budget(qEnvironmentVariableIsSet("DISPLAY") ? "Battle of 9, 30 and 100 bullets: drawn frame, OpenGL"
                                                : "Battle of 9, 30 and 100 bullets: drawn frame, software",
           WholeFrame, 8300us)
        .TimedByHand()
        .AtMost("x plain Qt", 1);
const auto HOUR = Budget("Hour of battle, and memory gained after 5 minutes", HourOfBattle, 10s)
                      .TimedByHand()
                      .Repeated(3)
                      .AtMost("KiB", 64);
// Simulated by frames of a quarter of a second, after two minutes in which it settles.
const auto TEN_MINUTES =
    Budget("Ten minutes of battle, every frame drawn, and memory gained", TenMinutesOfBattle, 60s)
        .TimedByHand()
        .Repeated(3)
        .AtMost("MB gained", 2);

} // namespace
