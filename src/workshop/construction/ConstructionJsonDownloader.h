#pragma once

#include "engine/scene/Scene.h"
#include "workshop/construction/TimeWarpLimits.h"

// Fetches the construction document and applies it.
class ConstructionJsonDownloader : public Component, public Single<ConstructionJsonDownloader> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, timeLimitMilliseconds, 5000)

public:
    static constexpr char CONSTRUCTION_JSON_URL[] = "/Android/marrowfield_construction.json";
    static constexpr char OLD_CONSTRUCTION_JSON_URL[] = "/Android/marrowfield_construction_old.json";
    // Misspelt on players' devices.
    static constexpr char JSON_PREF_KEY[] = "CONSTRUCTCTION_JSON";

    // Ends in exactly one of the callbacks, in a later frame.
    void Download(std::string version, std::function<void()> onSuccess, std::function<void()> onFail);

    // For the time-warp window.
    TimeWarpLimits timeWarpLimits;
};
