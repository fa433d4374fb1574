/*
 * Builds cloudy noise by adding up lattices of random values, each finer and weaker than the one
 * before. The constructor draws all the random values, so Sample can be repeated and gives the
 * same clouds. Lattice lines wrap around at the end, which makes the result repeat.
 */
#include "content/campaign/Noise.h"

#include "engine/chance/Chance.h"

#include <cmath>

namespace {

constexpr float FALL_OFF = 0.55f;

// The two lattice lines on either side of a pixel, and how far it is from the first.
struct Between {
    Between(int pixel, int pixels, int cells)
    {
        const float place = float(pixel) * float(cells) / float(pixels), rest = place - std::floor(place);
        first = int(place);
        second = (first + 1) % cells;
        share = rest * rest * (3 - 2 * rest);
    }

    float Of(const float* values, int stride = 1) const
    {
        const int from = first * stride, to = second * stride;
        return values[from] + (values[to] - values[from]) * share;
    }

    int first, second;
    float share;
};

} // namespace

Noise::Noise(int cellsAcross, int cellsAlong, int octaves, Chance& chance)
{
    // Five octaves weigh about 1.48 together, and a value is at most half its weight from zero, so
    // samples can reach from about -0.24 to 1.24.
    for (float weight = 0.7f; octaves-- > 0; weight *= FALL_OFF) {
        Lattice& lattice = lattices.emplace_back(Lattice{cellsAcross, cellsAlong, weight});
        for (int i = 0; i < cellsAcross * cellsAlong; ++i)
            lattice.values.push_back(chance.Range(-0.5f, 0.5f));
        // Not quite doubled, so that the lines of the lattices do not fall together.
        cellsAcross = cellsAcross * 2 + 1;
        cellsAlong = cellsAlong * 2 + 1;
    }
}

std::vector<float> Noise::Sample(int width, int height) const
{
    std::vector<float> samples(std::size_t(width) * height, 0.5f);
    for (const Lattice& lattice : lattices) {
        std::vector<Between> columns;
        for (int x = 0; x < width; ++x)
            columns.emplace_back(x, width, lattice.columns);
        std::vector<float> line(lattice.columns);
        float* sample = samples.data();
        for (int y = 0; y < height; ++y) {
            const Between row(y, height, lattice.rows);
            // Blends the two lattice rows once for the whole pixel row, so each pixel needs only
            // one blend across.
            for (int i = 0; i < lattice.columns; ++i)
                line[i] = row.Of(&lattice.values[i], lattice.columns) * lattice.weight;
            for (const Between& column : columns)
                *sample++ += column.Of(line.data());
        }
    }
    return samples;
}
