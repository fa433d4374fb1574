#pragma once

#include "workshop/environment/PropBuilder.h"

// Where everything stands in the yard, which is laid out around each vehicle so that nothing tall comes
// between it and the camera.
class YardLayout {
public:
    explicit YardLayout(const Box& vehicle);

    void AddProps(PropBuilder& build) const;
    // What lies beyond the concrete: the wall, trees, hills and the sky.
    void AddSurroundings(PropBuilder& build) const;
    // The foot of each sign in x and z, and its turn in y.
    QList<QVector3D> Signs() const;

    float circleRadius;
    // From the vehicle's middle, to see it whole.
    float viewDistance;
    // Of the ring where tall things stand.
    float edgeRadius;
    // From the middle to the edge of the concrete.
    float extent;
    // Signs grow with the distance from which they are read.
    float signScale;
};
