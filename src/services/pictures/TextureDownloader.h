#pragma once

#include "engine/http/Http.h"
#include "engine/pictures/Picture.h"

#include <QImage>

#include <filesystem>

// Downloads a picture once and keeps it on the device as a PNG.
class TextureDownloader {
public:
    // Takes an empty picture when there is none to be had.
    using Callback = std::function<void(Picture)>;

    static constexpr std::string_view LOCAL_TEXTURES_PATH = "textures_cache";

    TextureDownloader(Http& http, const std::filesystem::path& dataFolder);

    // Calls back once: at once for a picture that is on the device, else in a later frame.
    void GetRemoteTexture(const std::string& url, Callback callback) const;
    // The same, kept in a file of the caller's choice.
    static void GetRemoteTexture(Http& http, const std::string& url, const std::filesystem::path& file,
                                 Callback callback);

    struct Request {
        std::string url;
        std::filesystem::path file;
        Callback callback;
    };
    // The same for each, in their order.
    static void GetRemoteTextures(Http& http, std::vector<Request> requests);

    static constexpr int LONGEST_SIDE = 4096;

    // A PNG or JPEG picture of at most LONGEST_SIDE pixels a side; a null image for anything else.
    static QImage Decode(const std::string& bytes);

private:
    Http& http;
    std::filesystem::path _texturesPath;
};
