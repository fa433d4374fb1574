/*
 * Keeps the colours and the weather's numbers for the scene, and reads or writes the colour of a
 * given material. Sky and ground start from their normal colours, are overridden separately and go
 * back together in ClearColorSettings. The flakes are built once, in OnCreate; from then on
 * OnFrame moves the weather through particleTime alone, and only while isFalling is set.
 */
#include "workshop/environment/SceneEnvironment.h"

#include "engine/chance/Chance.h"
#include "engine/log/Log.h"

#include <QUrl>
#include <QVariant>

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace {

// The weather's shader repeats itself after this long, so the time can wrap before it loses precision.
constexpr float WEATHER_PERIOD = 600;

QColor ToQColor(const Color& color)
{
    return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
}

// In order of preference: a material with both is read and written through _Color.
constexpr std::array<const char*, 2> COLOR_PROPERTIES{"_Color", "_Tint"};

// Null, and logged, for a material that has neither.
const char* ColorProperty(const QObject& material)
{
    // Looks among declared properties only, because setProperty on an undeclared name would add a
    // dynamic property instead of changing the material's colour.
    for (const char* name : COLOR_PROPERTIES)
        if (material.metaObject()->indexOfProperty(name) >= 0)
            return name;
    const QVariant shader = material.property("fragmentShader");
    Log::Error(fmt::format("Shader {} on material {} does not have standard color property.",
                           shader.isValid() ? shader.toUrl().fileName().toStdString()
                                            : material.metaObject()->className(),
                           material.objectName().toStdString()));
    return nullptr;
}

// Each flake is a square whose corners all lie at one point of a cube of side 2, until the shader spreads
// them out by their `painted` and `shade`.
VehicleAsset::Part ScatterFlakes()
{
    constexpr std::uint32_t FLAKES = 900;
    Chance chance(3);
    VehicleAsset::Part mesh;
    for (std::uint32_t first = 0; first < FLAKES * 4; first += 4) {
        VehicleAsset::Triple point;
        std::ranges::generate(point, [&] { return chance.Range(-1.f, 1.f); });
        for (const auto& [x, y] : {std::pair{-1.f, -1.f}, {1, -1}, {1, 1}, {-1, 1}})
            mesh.vertices.push_back({.position = point, .painted = x, .shade = y});
        // Two triangles share the diagonal from the first corner to the third: the second flake's
        // are 4, 5, 6 and 4, 6, 7.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

} // namespace

void SceneEnvironment::OnCreate()
{
    ClearColorSettings();
    flakes.Show(ScatterFlakes());
}

Color SceneEnvironment::GetMaterialColor(const QObject& material)
{
    const char* name = ColorProperty(material);
    if (!name)
        return {1, 0, 1};
    const QColor color = material.property(name).value<QColor>();
    return {float(color.redF()), float(color.greenF()), float(color.blueF()), float(color.alphaF())};
}

void SceneEnvironment::SetMaterialColor(QObject& material, const Color& color)
{
    if (const char* name = ColorProperty(material))
        material.setProperty(name, ToQColor(color));
}

void SceneEnvironment::SetSkyColor(const Color& color)
{
    skyColor = ToQColor(color);
}

void SceneEnvironment::SetGroundColor(const Color& color)
{
    groundColor = ToQColor(color);
}

void SceneEnvironment::ClearColorSettings()
{
    skyColor = normalSkyColor;
    groundColor = normalGroundColor;
}

// Any system but Falling stops the falling weather. particleTime is not reset, so the flakes go on
// from where they stood.
void SceneEnvironment::EnableParticleSystem(Particles system, const ParticleSystemSettings& settings)
{
    isFalling = system == Particles::Falling;
    particleColor = ToQColor(settings.Color);
    particleSize = settings.Size;
    particleSpeed = settings.Speed;
}

void SceneEnvironment::OnFrame()
{
    // Adding up scaled steps, rather than scaling the total, lets the speed change without a jump.
    // At speed 2 a frame of 0.02 s adds 0.04, so 599.98 wraps to 0.02.
    if (isFalling)
        particleTime = std::fmod(particleTime + FrameTime() * particleSpeed, WEATHER_PERIOD);
}
