#pragma once

#include "content/campaign/Description.h"
#include "content/kit/Sculptor.h"

class Chance;

// The colours that shapes name, such as `paint` and `leaf`.
using Palette = std::map<std::string, Vector>;

// Enemies and scenery, put together from simple solids. content/campaign/README.md explains their lines.
class Shapes {
public:
    Shapes(Description description, Palette palette);

    // Throws std::invalid_argument naming the shape at fault.
    Mesh Build(const std::string& name) const;
    void Sculpt(const std::string& name, const Sculptor& sculptor, Chance& chance) const;

private:
    Sculptor Coloured(const Line& line, Sculptor sculptor) const;
    void SculptSolid(const Line& line, const Sculptor& sculptor, Chance& chance) const;

    Description description;
    Palette palette;
};
