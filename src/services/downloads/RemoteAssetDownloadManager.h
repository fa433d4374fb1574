#pragma once

#include "engine/downloads/DownloadManager.h"
#include "services/downloads/AssetCache.h"

#include <map>

// Downloads each asset once from the content host, checks it against the catalogue and keeps it on the
// device. While there is no catalogue to be had, what is on the device serves as it is.
class RemoteAssetDownloadManager : public DownloadManager {
    Q_OBJECT
    QML_ELEMENT

    // What the catalogue may take. An asset may take that and the time that its size needs on a slow line.
    SCENE_DATA(int, timeLimitMilliseconds, 5000)
    SCENE_DATA(int, slowestBytesPerSecond, 100'000)

public:
    RemoteAssetDownloadManager();

    void GetPrefabRequiredDownloadSize(std::string prefabPath, SizeCallback onComplete,
                                       ErrorCallback onError) override;

private:
    // With neither, the asset cannot be had.
    struct Whereabouts {
        std::optional<Catalogue::Entry> onHost;
        std::optional<std::string> onDevice;
    };

    void Download(Request request) override;
    void OnFrame() override;

    Routine SizeRoutine(std::string prefabPath, SizeCallback onComplete, ErrorCallback onError);
    Routine DownloadRoutine(Request request);
    Routine Locate(std::string name, Whereabouts* found);
    Routine FetchCatalogue();
    Routine FetchAsset(Catalogue::Entry entry, ProgressCallback onProgress,
                       std::optional<std::string>* bytes);

    bool Load(const Request& request, std::string_view bytes);
    void Answer(Request request);

    const AssetCache cache;
    std::optional<Catalogue> catalogue;
    bool hasCatalogueFailed = false;
    std::map<std::string, std::map<std::type_index, std::shared_ptr<const void>>> loaded;
    std::vector<std::function<void()>> downloadCompleteCallbacks;
    std::vector<std::function<void()>> errorCallbacks;
};
