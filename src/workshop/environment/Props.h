#pragma once

#include "workshop/environment/PropBuilder.h"

// The things that stand in the yard. Each is built around its foot, with its front towards +Z.
namespace Props {

void Bench(PropBuilder& build);
void Crates(PropBuilder& build);
void Drums(PropBuilder& build);
void Fence(PropBuilder& build, float length);
void Fir(PropBuilder& build);
void Gantry(PropBuilder& build);
void Hangar(PropBuilder& build);
void Lamp(PropBuilder& build);
void Oak(PropBuilder& build);
void Plates(PropBuilder& build);
void Shed(PropBuilder& build);
// Carries a face of 2.4 by 1.2 m whose middle is 2.1 m up.
void Signboard(PropBuilder& build);
void SpareWheels(PropBuilder& build);
void ToolChest(PropBuilder& build);
void WaterTower(PropBuilder& build);
void Welder(PropBuilder& build);

void Trestle(PropBuilder& build, float width, float height);
void Jack(PropBuilder& build, float height);

} // namespace Props
