/*
 * Pairs a colour with a flag that lets camouflage cover it, and names a palette of ready pairs.
 */
#pragma once

#include "content/render/Vector.h"

struct Material {
    Vector color;
    bool painted = false; // Camouflage covers it.

    // The flag is kept, so a toned piece of paint still takes blotches; a factor above 1
    // brightens.
    Material Toned(double factor) const { return {color * factor, painted}; }
};

// These leave `painted` false, so Livery::Dappled passes them by and Weather stains them instead
// of dusting them. Being inline, each is one object shared by all files that include it.
inline const Material ALLOY{Color(0xaab0b5)};
inline const Material BLUE{Color(0x446a8a)};
inline const Material BRASS{Color(0xd6a548)};
inline const Material CANVAS{Color(0x948a68)};
inline const Material COPPER{Color(0xb96d42)};
inline const Material GLASS{Color(0x8fd0dd)};
inline const Material GREEN{Color(0x5c7a4a)};
inline const Material GUNMETAL{Color(0x42474f)};
inline const Material IRON{Color(0x5c6269)};
inline const Material IVORY{Color(0xded6bc)};
inline const Material LAMP{Color(0xfff2c0)};
inline const Material LEATHER{Color(0x80492b)};
inline const Material OXIDE{Color(0x9c4632)};
inline const Material RED{Color(0xbd392c)};
inline const Material RUBBER{Color(0x2e2e31)};
inline const Material RUST{Color(0x7b533c)};
inline const Material SOOT{Color(0x18181a)};
inline const Material STEEL{Color(0x8a929b)};
inline const Material TEAL{Color(0x567f7c)};
inline const Material TRACK{Color(0x665e55)};
inline const Material WHITE{Color(0xe9e6da)};
inline const Material WOOD{Color(0x9a7247)};
inline const Material YELLOW{Color(0xe3b52f)};
