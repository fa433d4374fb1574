/*
 * Reads and writes a vehicle as a binary glTF file: a scene whose extras hold the vehicle type,
 * and a node for each part with its mesh, number and icon. Parse checks the raw bytes, lets
 * tinygltf load them, then checks references, layout and values while it copies them out; a failed
 * check throws std::invalid_argument. Write builds the same layout in a single buffer. Both
 * directions share ATTRIBUTES and the memory layout of Vertex, so a change to either changes the
 * format.
 */
#include "vehicles/asset/VehicleAsset.h"

#include "vehicles/design/VehicleType.h"

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace {

using Vertex = VehicleAsset::Vertex;
using Part = VehicleAsset::Part;

// Ties a glTF attribute to its place inside Vertex. Vertices are stored interleaved, as the
// struct's own bytes.
struct Attribute {
    const char* name;
    int type;
    std::size_t offset;
};

// ReadVertices measures the others against the first entry. A field of Vertex that is not listed
// here would be copied with the struct, but neither described in the file nor checked for its
// layout.
constexpr Attribute ATTRIBUTES[] = {
    {"POSITION", TINYGLTF_TYPE_VEC3, offsetof(Vertex, position)},
    {"NORMAL", TINYGLTF_TYPE_VEC3, offsetof(Vertex, normal)},
    {"COLOR_0", TINYGLTF_TYPE_VEC3, offsetof(Vertex, color)},
    {"_PAINTED", TINYGLTF_TYPE_SCALAR, offsetof(Vertex, painted)},
    {"_SHADE", TINYGLTF_TYPE_SCALAR, offsetof(Vertex, shade)},
};

// A binary glTF file opens with a 12-byte header; the first chunk's length and type take 4 bytes
// each, so its JSON text starts at byte 20.
constexpr std::size_t JSON_LENGTH_OFFSET = 12;
constexpr std::size_t JSON_OFFSET = 20;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
// 32 MiB for the file and, below, 1 MiB for its JSON document.
constexpr std::size_t MAX_FILE_SIZE = 32 << 20;
constexpr std::size_t MAX_DOCUMENT_SIZE = 1 << 20;
constexpr int MAX_NESTING = 32;
constexpr float MAX_MAGNITUDE = 1000;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

void Require(bool condition, const std::string& fault)
{
    if (!condition)
        throw std::invalid_argument("Malformed vehicle asset: " + fault);
}

template <typename T>
const T& At(const std::vector<T>& items, int index)
{
    // tinygltf marks an absent reference with -1, so this also catches a node without a mesh or a
    // primitive without indices.
    Require(index >= 0 && std::size_t(index) < items.size(), "a reference leads nowhere");
    return items[index];
}

// The library recurses once for each level of the document and copies the binary chunk once for each buffer,
// so either could be made to exhaust memory.
void CheckDocument(std::string_view text)
{
    // Runs during parsing and throws at the first level that is too deep, before the tree can grow
    // further.
    const auto shallow = [](int depth, auto&&...) {
        Require(depth <= MAX_NESTING, "nested too deeply");
        return true;
    };
    // With the parser's exceptions off, malformed text yields a discarded value, which contains
    // nothing and so fails the next check.
    const auto document = nlohmann::json::parse(text, shallow, false);
    Require(document.contains("buffers") && document["buffers"].size() == 1, "it needs exactly one buffer");
}

// The library trusts the lengths of the two chunks further than it should.
void CheckChunks(std::string_view bytes)
{
    Require(bytes.size() <= MAX_FILE_SIZE, "too large");
    const auto lengthAt = [&](std::size_t offset) -> std::size_t {
        // The whole chunk header must lie in the file before its length is read. The length is
        // copied because the offset need not be aligned.
        Require(offset + CHUNK_HEADER_SIZE <= bytes.size(), "cut short");
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + offset, sizeof length);
        return length;
    };
    const std::size_t jsonLength = lengthAt(JSON_LENGTH_OFFSET);
    const std::size_t binary = JSON_OFFSET + jsonLength;
    // The two chunks must end exactly where the file does: 100 bytes of JSON put the second header
    // at 120, and 40 bytes of data then call for 168 bytes in all.
    Require(binary + CHUNK_HEADER_SIZE + lengthAt(binary) == bytes.size(), "the chunks do not fill the file");
    Require(jsonLength <= MAX_DOCUMENT_SIZE, "the document is too large");
    CheckDocument(bytes.substr(JSON_OFFSET, jsonLength));
}

// A loader that sees no file system and leaves pictures undecoded.
tinygltf::TinyGLTF SealedLoader()
{
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({.FileExists = [](auto&, auto...) { return false; },
                           .ExpandFilePath = [](const std::string&, void*) { return std::string(); },
                           .ReadWholeFile = [](auto*, auto*, const std::string&, void*) { return false; }});
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    return loader;
}

tinygltf::Model Load(std::string_view bytes)
{
    CheckChunks(bytes);
    tinygltf::Model model;
    std::string error, warning;
    bool loaded = false;
    try {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        loaded = SealedLoader().LoadBinaryFromMemory(&model, &error, &warning, data, unsigned(bytes.size()));
    } catch (const std::exception& thrown) {
        // An exception leaves loaded false, so it ends in the same fault as a load that the
        // library refuses.
        error = thrown.what();
    }
    Require(loaded, error);
    return model;
}

// The result points into the model's buffer and is valid only as long as that is.
std::string_view ViewBytes(const tinygltf::Model& model, int index)
{
    const auto& view = At(model.bufferViews, index);
    const auto& buffer = At(model.buffers, view.buffer);
    const std::size_t size = buffer.data.size();
    Require(buffer.uri.empty(), "a buffer lies outside the file");
    // Subtracting, where a sum of two huge numbers could wrap round, keeps the test sound: in a
    // buffer of 100 bytes, a view at 60 may hold at most 40.
    Require(view.byteOffset <= size && view.byteLength <= size - view.byteOffset, "a view leaves its buffer");
    return {reinterpret_cast<const char*>(buffer.data.data()) + view.byteOffset, view.byteLength};
}

template <typename T>
std::vector<T> ReadArray(const tinygltf::Model& model, const tinygltf::Accessor& accessor)
{
    const std::string_view bytes = ViewBytes(model, accessor.bufferView);
    // The count must equal the whole items in the view, so the copy cannot run past it: 26 bytes
    // hold 6 indices of 4 bytes. Empty arrays are refused, which lets ReadPart take a maximum.
    Require(accessor.count > 0 && accessor.count == bytes.size() / sizeof(T),
            "a count does not fit its view");
    std::vector<T> items(accessor.count);
    std::memcpy(items.data(), bytes.data(), items.size() * sizeof(T));
    return items;
}

bool IsSound(const Vertex& vertex)
{
    // Comparisons with NaN are false, so both tests refuse it without a check of its own.
    const auto modest = [](float value) { return std::abs(value) <= MAX_MAGNITUDE; };
    const auto fraction = [](float value) { return value >= 0 && value <= 1; };
    return std::ranges::all_of(vertex.position, modest) && std::ranges::all_of(vertex.normal, modest) &&
           std::ranges::all_of(vertex.color, fraction) && fraction(vertex.painted) && fraction(vertex.shade);
}

std::vector<Vertex> ReadVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive)
{
    const auto accessorOf = [&](const Attribute& attribute) -> const tinygltf::Accessor& {
        const auto found = primitive.attributes.find(attribute.name);
        // An attribute that is missing becomes index -1, which At refuses.
        return At(model.accessors, found == primitive.attributes.end() ? -1 : found->second);
    };
    const auto& first = accessorOf(ATTRIBUTES[0]);
    for (const Attribute& attribute : ATTRIBUTES) {
        const auto& accessor = accessorOf(attribute);
        // Copying the view straight into an array of Vertex is right only if each attribute lies
        // in that one view, at the struct's offset and stride, as floats.
        Require(accessor.bufferView == first.bufferView && accessor.count == first.count &&
                    accessor.byteOffset == attribute.offset && accessor.type == attribute.type &&
                    accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT &&
                    At(model.bufferViews, accessor.bufferView).byteStride == sizeof(Vertex),
                "the vertices are laid out differently");
    }
    auto vertices = ReadArray<Vertex>(model, first);
    Require(std::ranges::all_of(vertices, IsSound), "a vertex is out of range");
    return vertices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, const tinygltf::Primitive& primitive)
{
    const auto& accessor = At(model.accessors, primitive.indices);
    // The offset must be zero because ReadArray copies from the start of the view and does not
    // look at the accessor's own offset.
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && accessor.count % 3 == 0 &&
                accessor.byteOffset == 0 && accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
            "a part is not made of triangles");
    return ReadArray<std::uint32_t>(model, accessor);
}

int ReadExtra(const tinygltf::Value& extras, const std::string& key)
{
    Require(extras.Has(key) && extras.Get(key).IsInt(), "no " + key);
    return extras.Get(key).GetNumberAsInt();
}

Part ReadPart(const tinygltf::Model& model, const tinygltf::Node& node)
{
    const auto& primitive = At(At(model.meshes, node.mesh).primitives, 0);
    Part part{.number = ReadExtra(node.extras, "number"),
              .name = node.name,
              .vertices = ReadVertices(model, primitive),
              .indices = ReadIndices(model, primitive)};
    // The extra is an index into the images, and the image in turn names the view that holds its
    // bytes.
    part.icon = ViewBytes(model, At(model.images, ReadExtra(node.extras, "icon")).bufferView);
    Require(!part.name.empty(), "a part has no name");
    // With 24 vertices the highest index allowed is 23.
    Require(std::ranges::max(part.indices) < part.vertices.size(), "a triangle names a missing vertex");
    // The loader leaves pictures undecoded, so these first eight bytes are all that is examined.
    Require(part.icon.starts_with(PNG_SIGNATURE), "an icon is not a PNG picture");
    return part;
}

// Returns the new item's index, which is how glTF objects refer to one another.
template <typename T>
int Append(std::vector<T>& items, T item)
{
    items.push_back(std::move(item));
    return int(items.size()) - 1;
}

template <typename Array>
int WriteView(tinygltf::Model& model, const Array& items, int target, std::size_t stride = 0)
{
    auto& data = model.buffers.front().data;
    tinygltf::BufferView view;
    view.buffer = 0;
    // The view begins at the buffer's present end, so this must be taken before the bytes are
    // added.
    view.byteOffset = data.size();
    view.byteLength = items.size() * sizeof(items[0]);
    view.byteStride = stride;
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);
    // Rounds up to a multiple of 4, so that the next view starts aligned for floats and 32-bit
    // indices: 26 bytes become 28. The view's length was set before, so the padding belongs to no
    // view.
    data.resize((data.size() + 3) / 4 * 4);
    return Append(model.bufferViews, view);
}

int WriteAccessor(tinygltf::Model& model, int view, const Attribute& attribute, int component,
                  std::size_t count)
{
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.byteOffset = attribute.offset;
    accessor.type = attribute.type;
    accessor.componentType = component;
    accessor.count = count;
    return Append(model.accessors, accessor);
}

int WriteMesh(tinygltf::Model& model, const Part& part)
{
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const int vertices = WriteView(model, part.vertices, TINYGLTF_TARGET_ARRAY_BUFFER, sizeof(Vertex));
    for (const Attribute& attribute : ATTRIBUTES)
        primitive.attributes[attribute.name] =
            WriteAccessor(model, vertices, attribute, TINYGLTF_COMPONENT_TYPE_FLOAT, part.vertices.size());
    // glTF requires the bounds on the position accessor. They are filled in before the indices are
    // written, since adding another accessor may move the list and leave the reference dangling.
    const auto [min, max] = part.GetBounds();
    auto& positions = model.accessors[primitive.attributes["POSITION"]];
    positions.minValues.assign(min.begin(), min.end());
    positions.maxValues.assign(max.begin(), max.end());

    const int indices = WriteView(model, part.indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    // Only the type is given, so the offset stays zero, as ReadIndices demands.
    primitive.indices = WriteAccessor(model, indices, {.type = TINYGLTF_TYPE_SCALAR},
                                      TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, part.indices.size());
    tinygltf::Mesh mesh;
    mesh.primitives = {primitive};
    return Append(model.meshes, mesh);
}

int WritePart(tinygltf::Model& model, const Part& part)
{
    tinygltf::Image icon;
    icon.mimeType = "image/png";
    // Target zero, with no stride, is for bytes that are neither vertices nor indices.
    icon.bufferView = WriteView(model, part.icon, 0);

    tinygltf::Node node;
    node.name = part.name;
    node.mesh = WriteMesh(model, part);
    node.extras = tinygltf::Value(tinygltf::Value::Object{
        {"number", tinygltf::Value(part.number)}, {"icon", tinygltf::Value(Append(model.images, icon))}});
    return Append(model.nodes, node);
}

} // namespace

VehicleAsset::Bounds VehicleAsset::Part::GetBounds() const
{
    if (vertices.empty())
        return {};
    // Starting from a vertex and not from zero keeps the origin out of the box: x values from 2 to
    // 5 give 2 and 5, not 0 and 5.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            bounds.min[axis] = std::min(bounds.min[axis], vertex.position[axis]);
            bounds.max[axis] = std::max(bounds.max[axis], vertex.position[axis]);
        }
    }
    return bounds;
}

VehicleAsset VehicleAsset::Parse(std::string_view bytes)
{
    const tinygltf::Model model = Load(bytes);
    const auto& scene = At(model.scenes, model.defaultScene);
    VehicleAsset asset{.type = ReadExtra(scene.extras, "type")};
    // Only the ten vehicles that can be built have a look.
    Require(asset.type >= int(VehicleType::PANZER1) && asset.type <= int(VehicleType::TIGER2),
            "no such vehicle type");
    Require(scene.nodes.size() == PART_COUNT, "a wrong number of parts");
    for (const int node : scene.nodes) {
        asset.parts.push_back(ReadPart(model, At(model.nodes, node)));
        // The size after adding is the number expected, so the parts must be numbered from 1 in
        // the scene's order.
        Require(asset.parts.back().number == int(asset.parts.size()), "the parts are out of order");
    }
    return asset;
}

std::string VehicleAsset::Write() const
{
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Marrowfield";
    // WriteView appends to this buffer, so it must exist before the first part is written;
    // CheckDocument accepts exactly one.
    model.buffers.emplace_back();

    tinygltf::Scene scene;
    scene.extras = tinygltf::Value(tinygltf::Value::Object{{"type", tinygltf::Value(type)}});
    for (const Part& part : parts)
        scene.nodes.push_back(WritePart(model, part));
    model.defaultScene = Append(model.scenes, scene);

    std::ostringstream stream;
    // The last two arguments turn pretty printing off and the binary form on, which is the form
    // Parse reads.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, stream, false, true))
        throw std::logic_error("The vehicle could not be written");
    return std::move(stream).str();
}
