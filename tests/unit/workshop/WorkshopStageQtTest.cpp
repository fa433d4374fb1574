/*
 * Drives the workshop through a loaded QML scene: changing vehicles, the loading panel, the
 * camera, the glow of a purchase and the colours of the surroundings. The fixture loads the scene,
 * puts in a download manager that answers from memory, and shows a first vehicle before a test
 * body begins. A test then acts on the live objects, lets time pass through the player, and reads
 * the result back from their properties. Expected numbers often depend on the frame length and on
 * the sizes of the block vehicle. Three tests of plain geometry need no scene.
 */
#include "core/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "engine/downloads/DownloadManager.h"
#include "engine/loading/UILoadingPanel.h"
#include "engine/popup/UIPopup.h"
#include "support/SceneTest.h"
#include "vehicles/loading/VehicleDownloader.h"
#include "vehicles/look/ProgressController.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/camera/CameraController.h"
#include "workshop/camera/NewCameraController.h"
#include "workshop/camera/RotatePanel.h"
#include "workshop/environment/Footprint.h"
#include "workshop/environment/PropBuilder.h"
#include "workshop/environment/SceneEnvironment.h"

namespace {

constexpr int TINY_PART = 0;
constexpr int HULL = 21;

// A hull of 3 x 2 x 6 m, with a row of small cubes inside it.
std::shared_ptr<VehicleAsset> BlockVehicle()
{
    auto asset = std::make_shared<VehicleAsset>();
    // The cubes stand 0.2 m apart along z, starting at -2, so part 0 lies at z = -2 and part 8 at
    // z = -0.4. A block is placed by the middle of its base, which puts the hull's centre at a
    // height of 1.
    for (int index = 0; index < VehicleAsset::PART_COUNT; ++index) {
        PropBuilder build;
        if (index == HULL)
            build.Block({}, {3, 2, 6}, 0);
        else
            build.Block({0, 0.5f, -2 + 0.2f * static_cast<float>(index)}, {0.1f, 0.1f, 0.1f}, 0);
        // Part numbers count from 1 while the list counts from 0, so the hull at index 21 has
        // number 22.
        asset->parts.emplace_back(build.Mesh()).number = index + 1;
    }
    return asset;
}

// Answers in the next frame, failing the first few requests if told to.
class Downloads : public DownloadManager {
public:
    explicit Downloads(QQuickItem& parent)
    {
        // The QML engine makes the two calls below for objects that it creates itself. This one is
        // created in C++, so they are made by hand, after it has its parent.
        setParentItem(&parent);
        classBegin();
        componentComplete();
    }

    void GetPrefabRequiredDownloadSize(std::string path, SizeCallback onComplete,
                                       ErrorCallback onError) override
    {
        StartRoutine(Answer(std::bind(onComplete, path, size), onError));
    }

    std::int64_t size = 0;
    int failures = 0;

private:
    void Download(Request request) override
    {
        // The vehicle is built when the request comes in and handed over a frame later, so each
        // request gets an asset of its own.
        StartRoutine(Answer(std::bind(request.onComplete, BlockVehicle()), request.onError));
    }

    Routine Answer(std::function<void()> succeed, ErrorCallback fail)
    {
        // Waiting a frame means that a caller never gets its answer from inside its own request,
        // and that failures is read when the answer is due, not when it was asked for.
        co_await NextFrame();
        // Size requests and downloads draw on the same count. With failures at 2 the next two
        // answers fail and the third succeeds; after that the count goes below zero, which still
        // means success.
        failures-- > 0 ? fail("") : succeed();
    }
};

MATCHER_P(IsAt, point, "")
{
    // Positions come out of float rotations, so they are compared by distance instead of exactly.
    return (arg - point).length() < 0.01f;
}

class WorkshopStageTest : public SceneTest {
protected:
    // The members below are initialised before this body runs, so the scene, the downloads and the
    // camera are all there when the first vehicle is requested.
    WorkshopStageTest() { Show(Model(VehicleType::PANZER1)); }

    static VehicleModel& Model(VehicleType type)
    {
        return VehicleModelsManager::Instance()->VehicleModels().At(type);
    }
    static VehicleMaterial& Part(int index) { return *ProgressController::Vehicle()->Materials().at(index); }

    void Show(VehicleModel& model)
    {
        // The callback counts finished changes, which lets a test tell one success from several.
        // The second of waiting covers the answers, which take a frame each.
        VehicleDownloader::Instance()->ChangeVehicle(model,
                                                     [this](VehicleMaterialController&) { ++completions; });
        player.Wait(1s);
    }

    QVector3D Position() const { return camera.cameraPosition; }
    OrbitAngles Angles() const { return OrbitAngles::Of(camera.cameraRotation); }
    QVector3D Behind(QVector3D point, float distance) const
    {
        // Stepping back along the view direction gives the one place from which the current
        // rotation looks straight at the point from that distance.
        return point - ForwardOf(camera.cameraRotation) * distance;
    }
    // Uses the present rotation, so it still holds after the camera has been orbited.
    QVector3D Home() const { return Behind(camera.defaultOrigin, camera.defaultOrbitDistance); }

    // Declaration order matters here: the downloads need the scene as their parent, and the
    // camera's instance is looked up once the scene has been loaded.
    QQuickItem& scene = Load(R"(Item {
        anchors.fill: parent
        VehicleModelsManager {}
        WorkshopStage { anchors.fill: parent }
        UIViewChangeButtonView {}
        UILoadingPanel {}
        UIPopup {}
    })");
    Downloads downloads{scene};
    NewCameraController& camera = *NewCameraController::Instance();
    int completions = 0;
};

TEST(MeshGeometryTest, CanBeDrawnBeforeItHasAMesh)
{
    const MeshGeometry geometry;
    EXPECT_GT(geometry.stride(), 0);
    EXPECT_FALSE(geometry.indexData().isEmpty());
}

TEST(PartGrowthTest, EveryStageShowsSomethingNewWhateverGapsThePartHas)
{
    // The blocks fill z from 0 to 1 and from 9 to 10, leaving a gap of 8 in which growth would
    // show nothing.
    PropBuilder build;
    build.Block({0, 0, 0.5f}, {1, 1, 1}, 0);
    build.Block({0, 0, 9.5f}, {1, 1, 1}, 0);
    const PartGrowth growth(build.Mesh(), {0, 0, 1});

    // The ends lie outside the part, so that stage 0 shows none of it and the last stage shows all
    // of it.
    EXPECT_LT(growth.EdgeAt(0), 0);
    EXPECT_GT(growth.EdgeAt(1), 10);
    float last = 0;
    for (int stage = 1; stage < 1000; ++stage) {
        const float edge = growth.EdgeAt(static_cast<float>(stage) / 1000);
        ASSERT_GT(edge, last) << stage;
        // The edge has to jump the gap: it may stray at most 0.05 into it from either side.
        // Together with the strict increase above, each of the 999 steps uncovers some of a block.
        ASSERT_TRUE(edge < 1.05f || (edge > 8.95f && edge < 10)) << stage;
        last = edge;
    }
}

// The props' shadow is made of pieces of their footprint, and takes only the lowest point over each cell.
TEST(FootprintTest, ItsPiecesTogetherFindTheLowestPointOverTheSameCellsAsTheWhole)
{
    PropBuilder build;
    build.Block({0, 0, 0}, {2, 1, 2}, 0, 0.3f);
    build.Block({0.4f, 0.5f, 0.2f}, {1, 2, 1}, 0);
    build.Round({-1, 0.2f, -1}, {1, 1.5f, 1}, 0.3f, 0.1f, 0);
    const FloorGrid grid{3};
    // Several pieces can report the same cell, so the lowest height per cell is kept before
    // comparing.
    const auto lowest = [](const std::vector<Footprint::Cell>& cells) {
        std::map<int, float> heights;
        for (const Footprint::Cell& cell : cells)
            if (const auto [at, isNew] = heights.try_emplace(cell.index, cell.lowest.y()); !isNew)
                at->second = std::min(at->second, cell.lowest.y());
        return heights;
    };
    const Footprint whole(build.Mesh(), grid);
    const std::size_t triangles = build.Mesh().indices.size() / 3;
    for (const std::size_t pieces : {1U, 3U, 8U}) {
        std::vector<Footprint::Cell> cells;
        // Neighbouring pieces share a bound, so no triangle is lost or taken twice: 10 triangles
        // in 3 pieces would split at 0, 3, 6 and 10.
        for (std::size_t piece = 0; piece < pieces; ++piece)
            std::ranges::copy(Footprint(build.Mesh(), grid, {}, triangles * piece / pieces,
                                        triangles * (piece + 1) / pieces)
                                  .cells,
                              std::back_inserter(cells));
        EXPECT_EQ(lowest(cells), lowest(whole.cells)) << pieces;
    }
}

// The 3D view is left undrawn only while nothing of it could be seen.
TEST_F(WorkshopStageTest, TheWindowIsCoveredUntilTheLoadingPanelIsAboutToGo)
{
    UILoadingPanel& loading = *UILoadingPanel::Instance();
    const auto isCovered = [] { return *Engine::Get().stage.isCovered; };
    loading.HideAllLoading();
    EXPECT_FALSE(isCovered());
    loading.ShowContentLoading();
    loading.ShowGeneralLoading();
    // Hiding one kind of loading must not uncover the view while the other is still up.
    loading.HideContentLoading();
    EXPECT_TRUE(isCovered());

    // The view is uncovered at once although the panel stays for the delay, so there is a drawn
    // picture behind it when it goes.
    loading.HideAllLoadingAfterDelay();
    EXPECT_TRUE(loading.IsShown());
    EXPECT_FALSE(isCovered());
    // Shown again before it has gone, it stays.
    loading.ShowContentLoading();
    EXPECT_TRUE(isCovered());
    // Two seconds outlast the delay, as the last part of the test shows, so a hide that was still
    // pending would have struck by now.
    player.Wait(2s);
    EXPECT_TRUE(isCovered());

    loading.HideAllLoadingAfterDelay();
    player.Wait(2s);
    EXPECT_FALSE(loading.IsShown());
    EXPECT_FALSE(isCovered());
}

TEST_F(WorkshopStageTest, APurchaseShowsThePartAndRestartsItsGlow)
{
    // With frames of 50 ms the waits below are whole numbers of frames, which makes the glow's
    // values exact enough to compare.
    player.frameLength = 50ms;
    player.RunFrame();
    VehicleMaterial& part = Part(0);
    EXPECT_FALSE(part.IsShown());

    // The glow falls from 0.8 to 0.4 in 100 ms. The second round must find it back at 0.8, not
    // carrying on down from 0.4.
    for (const int stage : {1, 2}) {
        part.Model->SetStage(stage);
        part.UpdateProgressWithAnimation();
        EXPECT_TRUE(part.IsShown());
        EXPECT_NEAR(part.GlowStrength, 0.8, 1e-4);
        player.Wait(100ms);
        EXPECT_NEAR(part.GlowStrength, 0.4, 1e-4);
    }
    // At that pace the remaining 0.4 is gone after 100 ms; the extra frame checks that the glow
    // stops at exactly zero and does not go below it.
    player.Wait(150ms);
    EXPECT_EQ(*part.GlowStrength, 0);

    part.UpdateProgressWithAnimation();
    // Hiding the scene has to end the glow by itself, since no frame runs between this line and
    // the check.
    scene.setVisible(false);
    EXPECT_EQ(*part.GlowStrength, 0);
}

TEST_F(WorkshopStageTest, SignsFollowTheProgressUntilAPrestigeClearsEveryVehicle)
{
    VehicleModel& model = Model(VehicleType::TIGER);
    for (VehiclePartModel& part : model.Parts)
        part.SetStage(part.StageCount() - 1);
    // This vehicle is not the one on show, so its stage going back to 0 proves that the reset
    // reaches beyond the current vehicle.
    Model(VehicleType::BT7).Parts[0].SetStage(5);
    Show(model);
    EXPECT_EQ(player.Find("_nameTexts").property("text"), ToQString(model.GameDesign.Name));
    EXPECT_EQ(player.Find("_progressTexts").property("text"), "99%");
    EXPECT_TRUE(Part(HULL).IsShown());

    ProgressController::ResetProgress();
    EXPECT_EQ(ProgressController::Progress(), 0);
    EXPECT_EQ(Model(VehicleType::BT7).Parts[0].Stage(), 0);
    // The hull disappears without the vehicle being loaded again, so the parts on show must follow
    // the reset themselves.
    EXPECT_FALSE(Part(HULL).IsShown());
}

TEST_F(WorkshopStageTest, OnlyAVehicleWithACamouflageWearsOne)
{
    EXPECT_FALSE(*Part(HULL).CamouflageEnabled);
    // The copy takes the T34's design and adds a camouflage name, which must arrive unchanged as
    // the texture.
    VehicleModel copy(Model(VehicleType::T34).GameDesign, {}, "star");
    Show(copy);
    EXPECT_TRUE(*Part(HULL).CamouflageEnabled);
    EXPECT_EQ(*Part(HULL).CamouflageTexture, "star");
}

TEST_F(WorkshopStageTest, AFailedChangeIsRetriedUntilItSucceedsAndOnlyADownloadIsReported)
{
    std::vector<std::string> reported;
    const Lifetime listening;
    AnalyticsEvents::download_start_vehicle.Listen(listening,
                                                   [&](const auto& path) { reported.push_back(path); });
    // The size is still 0 here, so there is nothing to fetch and the general panel is used instead
    // of the content one.
    Show(Model(VehicleType::BT7));
    EXPECT_TRUE(*UILoadingPanel::Instance()->isGeneralShown);

    downloads.size = 1000;
    downloads.failures = 2;
    // The fixture's first vehicle and the one above have already been counted.
    completions = 0;
    Show(Model(VehicleType::T34));
    // While a change has failed there is no current vehicle, and the popup waits for an answer.
    // Closing it starts the next try, so two failures take two rounds.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ProgressController::Vehicle(), nullptr);
        EXPECT_TRUE(*UILoadingPanel::Instance()->isContentShown);
        ASSERT_TRUE(*UIPopup::Instance()->isShown);
        UIPopup::Instance()->Close();
        player.Wait(1s);
    }
    // Failed tries must not call the completion callback, so three tries add up to one.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ProgressController::Vehicle()->Model(), &Model(VehicleType::T34));

    // The later of two changes at once is the one that counts.
    VehicleDownloader::Instance()->ChangeVehicle(Model(VehicleType::TIGER), {});
    Show(Model(VehicleType::SHERMAN));
    // Finding one controller shows that the overtaken change left nothing in the scene and that
    // the earlier vehicle was removed.
    EXPECT_EQ(scene.findChildren<VehicleMaterialController*>().size(), 1);
    EXPECT_THAT(reported, testing::ElementsAre("Sherman"));
}

TEST_F(WorkshopStageTest, OrbitingStopsAtTheHorizonAndNearTheTopAndOnlyANewVehicleUndoesIt)
{
    // A yaw of 750 is two full turns and 30 degrees. The 500 downwards is far more than the pitch
    // allows, so it ends at the horizon, and the same amount upwards ends at 89.
    camera.Orbit({750, 500});
    EXPECT_NEAR(Angles().yaw, camera.initYaw + 30, 0.01);
    EXPECT_NEAR(Angles().pitch, 0, 0.01);
    camera.Orbit({0, -500});
    // Going home restores the place but keeps the angles, which is why the pitch is still 89
    // afterwards.
    camera.SetHomeView(true);
    player.Wait(1s);
    EXPECT_NEAR(Angles().pitch, 89, 0.01);
    EXPECT_THAT(Position(), IsAt(Home()));

    Show(Model(VehicleType::BT7));
    EXPECT_NEAR(Angles().yaw, camera.initYaw, 0.01);
    EXPECT_NEAR(Angles().pitch, camera.initPitch, 0.01);
}

TEST_F(WorkshopStageTest, AGlideGoesOnFromWhereItIsAndIgnoresDragsAndRepeatedPurchases)
{
    camera.distanceFactor = 1;
    camera.SetTarget(&Part(TINY_PART));
    player.Wait(250ms);
    const QVector3D halfway = Position();
    // Changing target in mid-glide must start from the present position. The frame that follows
    // would show a jump if the new glide began at either end of the old one.
    camera.SetTarget(&Part(HULL));
    player.RunFrame();
    EXPECT_THAT(Position(), IsAt(halfway));

    player.Wait(300ms);
    camera.Orbit({90, 0});
    // Asking for the same target again must not restart the glide. By the check 550 ms have passed
    // since the change, enough to arrive; a restart here would leave only 250 ms and end halfway.
    camera.SetTarget(&Part(HULL));
    player.Wait(250ms);
    EXPECT_NEAR(Angles().yaw, camera.initYaw, 0.01);
    // The hull's centre is at a height of 1, and its diagonal is the root of 9 + 4 + 36, which is
    // 7. With a distance factor of 1 that is the distance expected.
    EXPECT_THAT(Position(), IsAt(Behind({0, 1, 0}, 7)));
    // Once the glide has ended, drags count again.
    camera.Orbit({10, 0});
    EXPECT_NEAR(Angles().yaw, camera.initYaw + 10, 0.01);
}

TEST_F(WorkshopStageTest, ACloseUpKeepsThePartAndTheSignsAheadInView)
{
    // How far up and down the view a point lies, one unit ahead; nothing when it lies behind or to the side.
    const auto slope = [&](QVector3D point) -> std::optional<float> {
        const QQuaternion rotation = camera.cameraRotation;
        const QVector3D to = point - Position();
        const float ahead = QVector3D::dotProduct(to, ForwardOf(rotation));
        const QVector3D right = rotation.rotatedVector({1, 0, 0});
        // Testing ahead first also keeps the division below from meeting zero. The view widens
        // evenly with distance, so the side limit is scaled by ahead.
        if (ahead <= 0 || std::abs(QVector3D::dotProduct(to, right)) > camera.lensSide * ahead)
            return std::nullopt;
        return QVector3D::dotProduct(to, rotation.rotatedVector({0, 1, 0})) / ahead;
    };
    // As in the workshop upright, where the shop takes the lower part of the screen.
    for (QQuickItem* child : scene.childItems())
        if (child->property("bottomInset").isValid()) {
            child->setProperty("topInset", 0);
            child->setProperty("bottomInset", 620);
        }
    player.RunFrame();
    for (const int part : {TINY_PART, 3, 8}) {
        camera.SetTarget(&Part(part));
        player.Wait(1s);
        const Box bounds = Part(part).Bounds();
        // The middle of the part's underside must lie above the lower edge of the view. A point
        // out of view becomes -99, which fails the check instead of passing unnoticed.
        EXPECT_GE(slope({bounds.Center().x(), bounds.min.y(), bounds.Center().z()}).value_or(-99),
                  -camera.lensBottom)
            << part;
        int signsAhead = 0;
        for (const QVector3D& sign : camera.signs)
            if (const auto top = slope({sign.x(), camera.signTop, sign.z()})) {
                ++signsAhead;
                EXPECT_LE(*top, camera.lensTop) << part;
            }
        // Signs out of view are skipped above, so without this check a view with no signs at all
        // would pass.
        EXPECT_GT(signsAhead, 0) << part;
        // Each close-up starts from the home position, so the parts do not influence one another.
        camera.SetHomeView(true);
        player.Wait(1s);
    }
}

TEST_F(WorkshopStageTest, TheCameraCirclesATinyPartWithoutEnteringTheHull)
{
    camera.SetTarget(&Part(TINY_PART));
    player.Wait(1s);
    // The 36 steps of 10 degrees make a full circle. The hull reaches 1.5 to the sides, 2 up and 3
    // to the ends, so being 0.2 beyond any one of these is enough to be outside it.
    for (int step = 0; step < 36; ++step) {
        camera.Orbit({10, 0});
        EXPECT_TRUE(std::abs(Position().x()) > 1.7f || Position().y() > 2.2f ||
                    std::abs(Position().z()) > 3.2f);
        const QVector3D part = Part(TINY_PART).BoundsCenter;
        // The distance may change on the way round to stay out of the hull, so the actual one is
        // used; what must hold is that the camera looks straight at the part.
        EXPECT_THAT(Position(), IsAt(Behind(part, Position().distanceToPoint(part))));
    }
}

TEST_F(WorkshopStageTest, TheViewButtonGoesHomeAndThereSwitchesTheGlideOff)
{
    QQuickItem& button = player.Find("UIViewChangeButton/button");
    camera.SetTarget(&Part(TINY_PART));
    // The first tap leaves the close-up, and the glide stays on. Only a tap made in the home view
    // switches it, so the same button gives different results here and below.
    player.Tap(button);
    EXPECT_TRUE(camera.IsInHomeView());
    EXPECT_EQ(button.property("icon"), "view-zoom-on");

    player.Tap(button);
    EXPECT_EQ(button.property("icon"), "view-zoom-off");
    // With the glide off, a new target must leave the camera at home.
    camera.SetTarget(&Part(TINY_PART));
    player.Wait(1s);
    EXPECT_THAT(Position(), IsAt(Home()));
}

TEST_F(WorkshopStageTest, AFlickCoastsToAStopButAFingerAtRestDoesNot)
{
    RotatePanel& panel = *Scene::Find<RotatePanel>();
    panel.afterEffectMaxLength = 10;
    panel.afterEffectDampening = 40;
    player.frameLength = 100ms;
    // The speed is capped at 10 and loses 40 a second, or 4 in each frame of 100 ms. The flick
    // therefore coasts 6, then 2, then stops, 8 in all. After a second at rest no speed is left.
    for (const auto& [rest, coasted] : {std::pair{0s, 6 + 2}, {1s, 0}}) {
        panel.OnBeginDrag({0, 0});
        panel.OnDrag({40, 0});
        // Read after the drag itself, so that the difference below holds the coasting alone.
        const float yaw = Angles().yaw;
        player.Wait(rest);
        panel.OnEndDrag();
        player.Wait(1s);
        EXPECT_NEAR(Angles().yaw - yaw, coasted, 0.01);
    }
}

TEST_F(WorkshopStageTest, ColoursAndWeatherAreTakenAwayApart)
{
    SceneEnvironment& environment = *SceneEnvironment::Instance();
    Load("SnowFallingDemo {}");
    player.RunFrame();
    EXPECT_NE(*environment.groundColor, environment.normalGroundColor);

    // Clearing the colours must leave the snow falling; the particles are switched off by their
    // own call further down.
    environment.ClearColorSettings();
    EXPECT_EQ(*environment.groundColor, environment.normalGroundColor);
    EXPECT_EQ(*environment.skyColor, environment.normalSkyColor);
    EXPECT_TRUE(*environment.isFalling);
    environment.EnableParticleSystem(Particles::None, {});
    EXPECT_FALSE(*environment.isFalling);
}

TEST_F(WorkshopStageTest, MaterialsAreColouredByTheirStandardProperty)
{
    const Log::Recorder log;
    QQuickItem& both = Load(R"(Item { property color _Color: "blue"; property color _Tint: "red" })");
    QQuickItem& tinted = Load(R"(Item { property color _Tint: "red" })");
    QQuickItem& plain = Load(R"(Item { objectName: "plain"; property color color: "red" })");

    // With both properties present, _Color takes precedence over _Tint.
    EXPECT_EQ(ColorUtils::ToHex(SceneEnvironment::GetMaterialColor(both)), "0000FF");
    SceneEnvironment::SetMaterialColor(tinted, {0, 1, 0});
    EXPECT_EQ(tinted.property("_Tint").value<QColor>(), QColor(Qt::green));
    EXPECT_TRUE(log.Lines().empty());

    // A property called color is not among the standard ones. Reading then gives magenta, writing
    // changes nothing, and each of the two logs a line.
    EXPECT_EQ(ColorUtils::ToHex(SceneEnvironment::GetMaterialColor(plain)), "FF00FF");
    SceneEnvironment::SetMaterialColor(plain, {0, 1, 0});
    EXPECT_EQ(plain.property("color").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(log.Lines().size(), 2U);
    EXPECT_TRUE(log.Contains("on material plain does not have standard color property."));
}

TEST_F(WorkshopStageTest, TheFixedCameraAndTheEffectsPictureFollowTheScreen)
{
    auto& fixed = Load<CameraController>("CameraController { landscapeDistance: 8; yaw: 90 }");
    Load("ParticleEffectsCamera {}");
    player.RunFrame();
    // A yaw of 90 looks along +x, so the camera stands on the negative side. The window is still
    // upright, so the distance of 8 set for landscape does not apply until it is resized.
    EXPECT_THAT(*fixed.cameraPosition, IsAt(QVector3D(-5, 0, 0)));

    player.Resize({1920, 1080});
    EXPECT_THAT(*fixed.cameraPosition, IsAt(QVector3D(-8, 0, 0)));
    EXPECT_EQ(player.Find("effectsDisplay").property("textureSize"), QSize(1920, 1080));
}

} // namespace
