/*
 * Computes the wheel's angle at any moment of a spin by adding up the progress of its three
 * phases.
 */
#include "workshop/roulette/WheelSpin.h"

#include <cmath>

namespace {

constexpr double TURN = 360;

// How much of a phase is over, from 0 to 1.
double Share(double time, double length)
{
    // Comparing first also covers a phase of zero length, which is never divided by.
    return time >= length ? 1 : time <= 0 ? 0 : time / length;
}

} // namespace

WheelSpin::WheelSpin(const Timing& timing, double startAngle, double targetAngle)
    : timing(timing), startAngle(std::remainder(startAngle, TURN)),
      slowDownAngle(2 * TURN - std::remainder(startAngle + targetAngle, TURN))
{
}

double WheelSpin::Duration() const
{
    return double{timing.speedUp} + double{timing.loop} * timing.loops + double{timing.slowDown};
}

double WheelSpin::AngleAt(double time) const
{
    const double steadyTime = double{timing.loop} * timing.loops;
    const double speedUp = Share(time, timing.speedUp);
    const double steady = Share(time - timing.speedUp, steadyTime);
    const double slowDown = Share(time - timing.speedUp - steadyTime, timing.slowDown);
    // The cubes start the wheel from rest and bring it back to rest; a phase still to come adds 0.
    return startAngle + TURN * (std::pow(speedUp, 3) + steady * timing.loops) +
           slowDownAngle * (1 - std::pow(1 - slowDown, 3));
}
