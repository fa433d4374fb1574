/*
 * Splits a signal into low, band and high parts one sample at a time, carrying two states between
 * calls, so each signal needs a Filter of its own and its samples in order.
 */
#pragma once

#include "content/sounds/Samples.h"

#include <algorithm>
#include <cmath>

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    explicit Filter(double cutoff, double resonance = 0.7) : damping(1 / resonance) { Tune(cutoff); }

    void Tune(double cutoff)
    {
        // The cap keeps the tangent bounded for high cutoffs. The states are left alone, so tuning
        // during a sound does not restart the filter.
        slope = std::tan(TURN / 2 * std::min(cutoff / SAMPLE_RATE, 0.45));
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands Split(double input)
    {
        // Solved from both states at once, with no sample of delay in the feedback. The three
        // returned parts add up to the input.
        const double high = (input - (slope + damping) * bandState - lowState) * scale;
        const double band = slope * high + bandState;
        const double low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        return {low, band * damping, high};
    }

private:
    double damping;
    double slope = 0;
    double scale = 0;
    double bandState = 0;
    double lowState = 0;
};
