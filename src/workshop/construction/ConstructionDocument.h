#pragma once

#include "workshop/construction/GameDocument.h"
#include "workshop/construction/TimeWarpLimits.h"

// The document that tunes the workshop's offline income and its time-warp advertisements.
namespace ConstructionDocument {

// Replaces GameDesign's two offline cash tables, which afterwards always have a first row, and sets the
// limits that the document gives.
void Apply(const GameDocument::Json& document, TimeWarpLimits& limits);

} // namespace ConstructionDocument
