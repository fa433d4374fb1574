/*
 * Finds a type's names by using its numeric value as an index into one table, and accepts a number
 * as a type only when the table has a row for it.
 */
#include "vehicles/design/VehicleType.h"

namespace {

struct Names {
    std::string_view member;
    std::string_view asset;
};

// In the order of the enumeration.
constexpr auto NAMES = std::to_array<Names>({
    {"COMING_SOON", ""},
    {"PANZER1", "PanzerI"},
    {"BT7", "BT7"},
    {"STUART", "Stuart"},
    {"T34", "T34"},
    {"SHERMAN", "Sherman"},
    {"TIGER", "Tiger"},
    {"STUG3", "StugIII"},
    {"HELLCAT", "Hellcat"},
    {"ISU152", "ISU152"},
    {"TIGER2", "Tiger2"},
    {"DEBUG", ""},
});

} // namespace

std::string_view NameOf(VehicleType type)
{
    // A value without a row makes at() throw std::out_of_range.
    return NAMES.at(static_cast<std::size_t>(type)).member;
}

std::string_view AssetNameOf(VehicleType type)
{
    return NAMES.at(static_cast<std::size_t>(type)).asset;
}

std::optional<VehicleType> VehicleTypeFromInt(std::int64_t value)
{
    // The table has twelve rows, so 11 gives DEBUG while 12 and -1 give nothing.
    if (value < 0 || value >= std::ssize(NAMES))
        return std::nullopt;
    return static_cast<VehicleType>(value);
}
