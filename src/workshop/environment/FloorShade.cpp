/*
 * Paints three separate layers into one RGBA picture. Stains are made once in the constructor,
 * while each shadow is drawn anew from footprint cells and replaces only its own channel.
 */
#include "workshop/environment/FloorShade.h"

#include "engine/chance/Chance.h"

namespace {

constexpr int SIDE = FloorGrid::SIDE;
// RGBA8 has four bytes to a cell; the last is not written here and stays 0.
enum Channel { VEHICLE, PROPS, STAINS, CHANNEL_COUNT = 4 };
// One value from 0 to 1 for each cell.
using Layer = std::vector<float>;

// Averages along the rows and writes them out as columns, so that two passes blur both ways.
Layer BlurAndFlip(const Layer& layer, int radius)
{
    Layer flipped(layer.size());
    for (int row = 0; row < SIDE; ++row) {
        // Wraps around the edge: column -1 reads column 255.
        const auto at = [&](int column) { return layer[row * SIDE + (column + SIDE) % SIDE]; };
        float sum = 0;
        for (int column = -radius; column <= radius; ++column)
            sum += at(column);
        for (int column = 0; column < SIDE; ++column) {
            flipped[column * SIDE + row] = sum / static_cast<float>(2 * radius + 1);
            // Slides the window instead of summing it again. With a radius of 1, going from column
            // 0 to 1 adds column 2 and drops column -1.
            sum += at(column + radius + 1) - at(column - radius);
        }
    }
    return flipped;
}

Layer Blurred(Layer layer, int radius)
{
    // The count must stay even, or the layer ends up with rows and columns swapped.
    for (int pass = 0; pass < 4; ++pass)
        layer = BlurAndFlip(layer, radius);
    return layer;
}

Layer ShadowOf(std::span<const Footprint::Cell> cells)
{
    // Cells outside the footprint start at 0. A lowest point at 1 m gives 0.85, and from about
    // 2.67 m up the value stays at 0.35.
    Layer layer(SIDE * SIDE);
    // What hangs high lets more light in underneath.
    for (const Footprint::Cell& cell : cells)
        layer[cell.index] =
            std::max(layer[cell.index], std::clamp(1.15f - cell.lowest.y() * 0.3f, 0.35f, 1.f));
    return Blurred(std::move(layer), 1);
}

Layer Stains()
{
    Chance chance(11);
    Layer grain(SIDE * SIDE);
    std::ranges::generate(grain, [&] { return chance.Range(-0.5f, 0.5f); });
    const Layer spots = Blurred(grain, 1), patches = Blurred(grain, 5);
    // Blurring pulls the noise towards 0, so the wider blur needs the larger weight to show.
    for (std::size_t cell = 0; cell < grain.size(); ++cell)
        grain[cell] = 0.5f + grain[cell] * 0.1f + spots[cell] * 0.8f + patches[cell] * 5;
    return grain;
}

void Write(QByteArray& pixels, Channel channel, const Layer& layer)
{
    char* bytes = pixels.data();
    for (std::size_t cell = 0; cell < layer.size(); ++cell)
        bytes[cell * CHANNEL_COUNT + channel] =
            static_cast<char>(static_cast<int>(std::clamp(layer[cell], 0.f, 1.f) * 255));
}

} // namespace

FloorShade::FloorShade() : pixels(SIDE * SIDE * CHANNEL_COUNT, 0)
{
    setSize({SIDE, SIDE});
    setFormat(RGBA8);
    Write(pixels, STAINS, Stains());
    setTextureData(pixels);
}

void FloorShade::ShadeProps(const Footprint& props)
{
    Write(pixels, PROPS, ShadowOf(props.cells));
    setTextureData(pixels);
}

void FloorShade::ShadeVehicle(std::span<const Footprint::Cell> cells)
{
    Write(pixels, VEHICLE, ShadowOf(cells));
    setTextureData(pixels);
}
