#pragma once

#include <QQuaternion>

// A positive yaw turns the view to the right and a positive pitch turns it down; both are in degrees.
struct OrbitAngles {
    float yaw = 0;
    float pitch = 0;

    static OrbitAngles Of(const QQuaternion& rotation)
    {
        const QVector3D euler = rotation.toEulerAngles();
        return {-euler.y(), -euler.x()};
    }

    QQuaternion Rotation() const { return QQuaternion::fromEulerAngles(-pitch, -yaw, 0); }
};

// Where a camera with this rotation looks.
inline QVector3D ForwardOf(const QQuaternion& rotation)
{
    return rotation * QVector3D(0, 0, -1);
}
