#pragma once

#include "content/kit/Layout.h"

// What a builder is given to make one piece.
struct Job {
    const Line& line;
    const Layout& layout;
    Sculptor paint;  // At the piece's place, in the vehicle's paint.
    Sculptor sample; // For a builder that knows a better subject for the part's icon than the whole piece.
    Mesh& mesh;      // For one that works in the vehicle's own coordinates.
    bool turning;

    // At the piece's place, in the material that the line names, or else in the given one.
    Sculptor Main(Material usual) const;
    Sculptor Main() const { return Main(paint.GetMaterial()); }
};

using Builder = void (*)(const Job&);
using Builders = std::map<std::string, Builder>;

// The families of builders, by verb. Each builder's comment gives the words that it takes.
extern const Builders ARMOUR, FITTINGS, MACHINERY, RUNNING_GEAR, STATIONS, STOWAGE, WEAPONS;

// Details that several families use.
void AddHandwheel(const Sculptor& s, Vector centre, Vector axis, double radius);
void AddHandle(const Sculptor& s, Vector from, Vector to, double height = 0.05);
void AddDial(const Sculptor& s, Vector centre, Vector normal, double radius);
// Lying along z, its tread facing down.
void AddTrackLink(const Sculptor& s, double width, double length, bool horn);
