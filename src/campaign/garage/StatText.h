#pragma once

#include "core/numbers/MathUtils.h"

// How the garage writes a strength and what an upgrade adds to it.
namespace StatText {

inline std::string Whole(const BigNumber& value)
{
    return MathUtils::PrefixBigNumber(value.Floor());
}

inline std::string Gain(const BigNumber& gain, const std::string& colour)
{
    return "<color=" + colour + ">+" + Whole(gain) + "</color>";
}

} // namespace StatText
