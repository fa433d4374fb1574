#pragma once

// The course of one spin: a turn to speed up, some at a steady speed, and about two to slow down and stop.
// Angles are degrees, clockwise, and times are seconds.
class WheelSpin {
public:
    struct Timing {
        float speedUp = 0;
        float loop = 0;
        int loops = 0;
        float slowDown = 0;
    };

    // It ends with the spot that lies at the target angle on the wheel pointing up.
    WheelSpin(const Timing& timing, double startAngle, double targetAngle);

    double Duration() const;
    double AngleAt(double time) const;

private:
    Timing timing;
    double startAngle;
    double slowDownAngle;
};
