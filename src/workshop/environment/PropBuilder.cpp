/*
 * Builds one mesh out of solids that all end in Face. Block and Round make two rings of corners,
 * Beam is a Round with four sides, and Loft joins the rings. Face applies the placement last set
 * by MoveTo and appends to the mesh, so a move affects only what is built after it.
 */
#include "workshop/environment/PropBuilder.h"

#include <QQuaternion>

#include <cmath>
#include <numbers>

namespace {

VehicleAsset::Triple ToTriple(QVector3D vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

QVector3D Linear(QRgb color)
{
    const QVector3D shown = QVector3D(qRed(color), qGreen(color), qBlue(color)) / 255;
    // Squaring stands in for the sRGB curve: 128 becomes about 0.25.
    return shown * shown;
}

} // namespace

void PropBuilder::MoveTo(QVector3D origin, float turn, float scale)
{
    // Starts afresh, so that moves do not add up.
    placement.setToIdentity();
    // A point meets these in reverse: it is scaled, then turned, then moved.
    placement.translate(origin);
    placement.rotate(turn, 0, 1, 0);
    placement.scale(scale);
}

void PropBuilder::Block(QVector3D foot, QVector3D size, QRgb color, float turn)
{
    const QQuaternion rotation = QQuaternion::fromEulerAngles(0, turn, 0);
    std::vector<QVector3D> bottom, top;
    // Counter-clockwise from above, as Loft needs with the top ring second.
    for (const QVector3D corner : {QVector3D(1, 0, 1), {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}) {
        bottom.push_back(foot + rotation * (corner * size / 2));
        top.push_back(bottom.back() + QVector3D(0, size.y(), 0));
    }
    Loft(bottom, top, color);
}

void PropBuilder::Beam(QVector3D from, QVector3D to, float thickness, QRgb color)
{
    // The ring's radius is half the diagonal of the square: a thickness of 0.1 needs about 0.071.
    const float radius = thickness / std::numbers::sqrt2_v<float>;
    Round(from, to, radius, radius, color, 4);
}

void PropBuilder::Round(QVector3D from, QVector3D to, float fromRadius, float toRadius, QRgb color, int sides)
{
    const QVector3D axis = (to - from).normalized();
    // A nearly vertical axis has no usable cross product with the vertical, so another direction
    // takes its place.
    const QVector3D across =
        QVector3D::normal(std::abs(axis.y()) < 0.999f ? QVector3D(0, 1, 0) : QVector3D(0, 0, 1), axis);
    const QVector3D upright = QVector3D::crossProduct(axis, across);
    std::vector<QVector3D> first, second;
    for (int side = 0; side < sides; ++side) {
        // Half a step off, so that four sides have corners at 45, 135, 225 and 315 degrees and lie
        // flat.
        const float angle =
            std::numbers::pi_v<float> * static_cast<float>(2 * side + 1) / static_cast<float>(sides);
        const QVector3D outward = across * std::cos(angle) + upright * std::sin(angle);
        first.push_back(from + outward * fromRadius);
        second.push_back(to + outward * toRadius);
    }
    Loft(first, second, color);
}

void PropBuilder::Loft(const std::vector<QVector3D>& first, const std::vector<QVector3D>& second, QRgb color)
{
    for (std::size_t side = 0; side < first.size(); ++side) {
        const std::size_t next = (side + 1) % first.size();
        Face({first[side], first[next], second[next], second[side]}, color);
    }
    // Reversed, to face away from the second ring.
    Face({first.rbegin(), first.rend()}, color);
    Face(second, color);
}

void PropBuilder::Face(const std::vector<QVector3D>& corners, QRgb color)
{
    // The diagonals give a normal even where two corners meet, as at the tip of a cone.
    const QVector3D normal =
        placement.mapVector(QVector3D::normal(corners[2] - corners[0], corners.back() - corners[1]))
            .normalized();
    // A ring of radius 0 has no area, so a cone gets no face at its tip.
    if (normal.isNull())
        return;

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Faces share no vertices, which keeps their edges hard.
    for (const QVector3D corner : corners) {
        const QVector3D position = placement.map(corner);
        // Little light reaches the foot of a wall.
        const float shade = normal.y() > 0.9f ? 1 : std::min(0.6f + position.y() * 0.6f, 1.f);
        mesh.vertices.push_back(
            {ToTriple(position), ToTriple(normal), ToTriple(Linear(color) * shade), 0, shade});
    }
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        mesh.indices.insert(mesh.indices.end(), {first, first + corner - 1, first + corner});
}
