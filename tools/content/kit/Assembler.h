/*
 * Takes a description line by line through Read and gives the whole model through Finish; what
 * stands before the first part only fills the layout on which later pieces are built.
 */
#pragma once

#include "content/kit/Layout.h"
#include "content/kit/Model.h"

// Builds a model from the lines of its description. Faults are thrown as std::invalid_argument.
class Assembler {
public:
    void Read(const std::string& text);
    Model Finish();

private:
    void Measure(const Line& line);
    void Build(const Line& line);
    void Showcase(const Line& line);
    Mesh BuildOnce(const Line& line, Vector offset, bool mirrored);
    Sculptor Placed(Sculptor sculptor, const Line& line, Vector offset) const;
    Sculptor SculptorFor(Mesh& mesh) const
    {
        return Sculptor(mesh, layout.livery.Paint()).Finer(layout.fineness);
    }
    bool IsTurning(const Line& line) const { return line.Has("turning") || inTurret; }

    Model model;
    Layout layout;
    // Points into layout.bodies, a map, whose entries stay in place as more are added.
    Body* body = nullptr;
    bool inTurret = false;
};
