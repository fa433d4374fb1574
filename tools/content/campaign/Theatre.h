#pragma once

#include "content/campaign/Cutout.h"
#include "content/campaign/GroundPainter.h"
#include "content/campaign/Json.h"

// How one campaign looks. It draws the campaign's pictures into the bundle, each once, and describes them for
// the level container.
class Theatre {
public:
    Theatre(const Json& design, int index, const std::filesystem::path& sources,
            std::filesystem::path bundle);

    // The container's entries, less what the document tunes.
    Json Ground();
    Json Vehicle(const Json& kind);
    // The picture on the map.
    void DrawCard(const Json& boss) const;

private:
    Json Sprite(const std::string& name, const std::function<Cutout()>& cut);
    Mesh Assembled(const Json& kind) const;

    const Json& design;
    const Json& campaign;
    int number;
    std::filesystem::path bundle;
    Shapes shapes;
    Image tile;
    std::map<std::string, Json> sprites;
};
