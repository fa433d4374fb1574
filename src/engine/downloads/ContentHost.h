#pragma once

#include <string>
#include <string_view>

namespace ContentHost {

// The address of a path such as "/assets/PanzerI.glb" on the host that the settings name, or else on the one
// that ships with the game.
std::string Url(std::string_view path);

} // namespace ContentHost
