#include "workshop/environment/SceneEnvironment.h"

#include "engine/chance/Chance.h"

#include <cmath>

namespace {

// The weather's shader repeats itself after this long, so the time can wrap before it loses precision.
constexpr float WEATHER_PERIOD = 600;

QColor ToQColor(const Color& color)
{
    return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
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

void SceneEnvironment::EnableParticleSystem(Particles system, const ParticleSystemSettings& settings)
{
    isFalling = system == Particles::Falling;
    particleColor = ToQColor(settings.Color);
    particleSize = settings.Size;
    particleSpeed = settings.Speed;
}

void SceneEnvironment::OnFrame()
{
    if (isFalling)
        particleTime = std::fmod(particleTime + FrameTime() * particleSpeed, WEATHER_PERIOD);
}
