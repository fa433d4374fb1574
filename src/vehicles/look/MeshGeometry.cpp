/*
 * Describes the memory layout of the asset's vertices to Qt Quick 3D, then hands over copies of
 * the vertex and index data with their bounds.
 */
#include "vehicles/look/MeshGeometry.h"

namespace {

template <class Element>
QByteArray BytesOf(const std::vector<Element>& elements)
{
    // The elements are copied byte for byte, so Element has to be a plain type without pointers to
    // data of its own.
    return {reinterpret_cast<const char*>(elements.data()),
            static_cast<qsizetype>(elements.size() * sizeof(Element))};
}

} // namespace

void MeshGeometry::Show(const VehicleAsset::Part& mesh)
{
    using Vertex = VehicleAsset::Vertex;
    // Qt divides by zero on a geometry without a mesh, even a hidden one. A triangle of no size stands in.
    if (mesh.indices.empty())
        return Show({.vertices = {Vertex{}}, .indices = {0, 0, 0}});

    // Attributes add up from call to call, so those of the earlier mesh must go first.
    clear();
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    // Two floats are read from this offset, so `shade` has to follow `painted` directly in Vertex.
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, painted), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(BytesOf(mesh.vertices));
    setIndexData(BytesOf(mesh.indices));
    const Box bounds = Box::Around(mesh);
    setBounds(bounds.min, bounds.max);
    update();
}
