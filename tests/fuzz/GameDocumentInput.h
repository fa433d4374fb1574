#pragma once

#include "FuzzTarget.h"
#include "workshop/construction/GameDocument.h"

namespace FuzzTarget {

// A document of the content host as the game reads it, or nothing when it is no JSON.
inline std::optional<GameDocument::Json> ReadGameDocument(const std::uint8_t* data, std::size_t size)
{
    QuietLog();
    auto document = GameDocument::TryParseJson(Text(data, size));
    // The game applies only version 7, but nothing else depends on it.
    if (document)
        GameDocument::ValidateJsonVersion(*document, "7");
    return document;
}

} // namespace FuzzTarget
