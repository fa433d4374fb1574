#pragma once

#include <functional>
#include <string>

namespace CrystalPurchase {

// Reports the purchase and takes its price. A player who is short of crystals is shown the store instead.
// Tells whether it paid.
[[nodiscard]] bool Pay(int price, const std::string& reason, const std::function<void()>& report = {});

} // namespace CrystalPurchase
