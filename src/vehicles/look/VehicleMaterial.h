#pragma once

#include "engine/pictures/Picture.h"
#include "engine/scene/Scene.h"
#include "vehicles/design/VehicleType.h"
#include "vehicles/look/MeshGeometry.h"
#include "vehicles/look/PartGrowth.h"
#include "vehicles/models/VehiclePartModel.h"

// One part of the shown vehicle: its mesh, and the values that its view hands to the part shader.
class VehicleMaterial : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* geometry READ Geometry CONSTANT)

    // From 0, which hides the part, to 1.
    STATE(float, BuildProgress)
    STATE(float, GlowStrength)
    STATE(bool, CamouflageEnabled)
    STATE(QString, CamouflageTexture)
    STATE(QVector3D, BoundsCenter)
    STATE(QVector3D, BoundsExtends)
    STATE(QVector3D, growthDirection)
    // How far along that direction the part stands.
    STATE(float, growthEdge)

public:
    static constexpr float FADE_DURATION = 0.25f;

    explicit VehicleMaterial(QQuickItem* parent = nullptr);

    // The part must outlive this component.
    void SetShape(const VehicleAsset::Part& part);
    const VehicleAsset::Part& Shape() const { return *shape; }
    const PartGrowth& Growth() const { return growth; }
    Box Bounds() const { return {BoundsCenter - BoundsExtends, BoundsCenter + BoundsExtends}; }
    bool IsShown() const { return BuildProgress > 0; }

    // In degrees. Unturned, the part grows upward.
    QVector3D BuildRotation() const { return buildRotation; }
    void SetBuildRotation(QVector3D degrees);

    void UpdateProgress();
    void UpdateProgressWithAnimation();
    void ResetProgress();

    int Id = 0;
    Picture Icon;
    VehicleType Type = VehicleType::COMING_SOON;
    VehiclePartModel* Model = nullptr;

Q_SIGNALS:
    // The player has just added to this part.
    void grown();

private:
    void OnDisable() override;
    Routine FadeAnimation();
    void MoveEdge() { growthEdge = growth.EdgeAt(BuildProgress); }
    QObject* Geometry() { return &geometry; }

    const VehicleAsset::Part* shape = nullptr;
    MeshGeometry geometry;
    PartGrowth growth;
    QVector3D buildRotation;
    RoutineId fade{};
};
