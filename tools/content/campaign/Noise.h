#pragma once

#include <vector>

class Chance;

// Cloudy values around 0.5 over the unit square, which repeat in both directions.
class Noise {
public:
    // The cells are the number of clouds across and along; each further octave adds finer detail.
    Noise(int cellsAcross, int cellsAlong, int octaves, Chance& chance);

    // The values of a whole picture, row by row.
    std::vector<float> Sample(int width, int height) const;

private:
    struct Lattice {
        int columns, rows;
        float weight;
        std::vector<float> values;
    };

    std::vector<Lattice> lattices;
};
