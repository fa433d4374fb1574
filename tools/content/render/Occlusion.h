#pragma once

#include "content/render/Mesh.h"

// Sets each vertex's shade from how much of the sky it sees. The meshes are put together in the order given,
// and each must look right on the day it is fitted: only its paintwork is shaded by what comes later.
void BakeOcclusion(const std::vector<Mesh*>& meshes);
