#pragma once

#include <optional>
#include <tuple>

// Remembers what a label was last made from, so that it is not formatted again every frame:
//     if (shownPrice.Changed(price))
//         priceText = MathUtils::PrefixBigNumber(price);
template <class... Inputs>
class Memo {
public:
    bool Changed(const Inputs&... inputs)
    {
        if (last && *last == std::tie(inputs...))
            return false;
        last.emplace(inputs...);
        return true;
    }

    void Forget() { last.reset(); }

private:
    std::optional<std::tuple<Inputs...>> last;
};
