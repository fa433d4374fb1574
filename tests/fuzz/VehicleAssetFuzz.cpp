// A downloaded vehicle, in glTF binary.

#include "FuzzTarget.h"
#include "vehicles/asset/VehicleAsset.h"

using FuzzTarget::Expect;
using FuzzTarget::TryRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto asset = TryRead([&] { return VehicleAsset::Parse(FuzzTarget::Text(data, size)); });
    if (!asset)
        return 0;
    Expect(asset->parts.size() == VehicleAsset::PART_COUNT, "a vehicle has all its parts");
    for (const VehicleAsset::Part& part : asset->parts) {
        // The result is dropped: the call is here to run the calculation on whatever vertices were
        // read.
        part.GetBounds();
        for (const std::uint32_t index : part.indices)
            Expect(index < part.vertices.size(), "each corner is a vertex of the part");
    }
    // Writing and reading both happen inside TryRead, so a vehicle whose own output is refused
    // gives an empty result and fails the check below.
    const auto again = TryRead([&] { return VehicleAsset::Parse(asset->Write()); });
    Expect(again && *again == *asset, "a vehicle that was read is written the same");
    return 0;
}
