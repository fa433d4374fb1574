#pragma once

#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <typeindex>

// The way to content that does not ship inside the program. An asset is a file of the content host, addressed
// by its bare name. Every request ends in one of its two callbacks, after it has returned; any of them may be
// empty.
class DownloadManager : public Component, public Single<DownloadManager> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SizeCallback = std::function<void(const std::string& prefabPath, std::int64_t size)>;
    using ProgressCallback = std::function<void(float progress)>;
    using ErrorCallback = std::function<void(const std::string& prefabPath)>;
    template <class Asset>
    using AssetCallback = std::function<void(std::shared_ptr<const Asset>)>;

    // The bytes still to be fetched; 0 for an asset that is on the device.
    virtual void GetPrefabRequiredDownloadSize(std::string prefabPath, SizeCallback onComplete,
                                               ErrorCallback onError) = 0;

    // Fetches the asset if need be and reads it with Asset::Parse(std::string_view), which fails the download
    // by throwing. An asset that was loaded before is handed out again.
    template <class Asset>
    void DownloadAsync(std::string prefabPath, AssetCallback<Asset> onComplete, ProgressCallback onProgress,
                       ErrorCallback onError)
    {
        Download({
            .prefabPath = std::move(prefabPath),
            .type = typeid(Asset),
            .parse =
                [](std::string_view bytes) { return std::make_shared<const Asset>(Asset::Parse(bytes)); },
            .onComplete =
                [onComplete = std::move(onComplete)](const std::shared_ptr<const void>& asset) {
                    if (onComplete)
                        onComplete(std::static_pointer_cast<const Asset>(asset));
                },
            .onProgress = std::move(onProgress),
            .onError = std::move(onError),
        });
    }

protected:
    struct Request {
        std::string prefabPath;
        std::type_index type;
        std::function<std::shared_ptr<const void>(std::string_view)> parse;
        AssetCallback<void> onComplete;
        ProgressCallback onProgress;
        ErrorCallback onError;
    };

    virtual void Download(Request request) = 0;
};
