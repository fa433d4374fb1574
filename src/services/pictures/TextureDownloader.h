#pragma once

#include "engine/http/StartPatience.h"
#include "engine/log/OnceLog.h"
#include "engine/pictures/Picture.h"

#include <QImage>

#include <filesystem>
#include <memory>

// Downloads a picture once and keeps it on the device as a PNG.
class TextureDownloader {
public:
    // Takes an empty picture when there is none to be had.
    using Callback = std::function<void(Picture)>;

    static constexpr std::string_view LOCAL_TEXTURES_PATH = "textures_cache";

    TextureDownloader(StartPatience& patience, const std::filesystem::path& dataFolder);

    // Calls back once: at once for a picture that is on the device, else in a later frame.
    void GetRemoteTexture(const std::string& url, Callback callback) const;

    struct Request {
        std::string url;
        std::filesystem::path file;
        Callback callback;
        std::chrono::milliseconds timeLimit = HttpRequest().timeLimit;
    };
    // The same for each, kept in a file of the caller's choice, in their order. Those of one file share its
    // download. The reports tell of each picture that cannot be had, once for each cause, but not of those
    // that the start has given up: the patience tells that once, and they are asked for at the next start.
    static void GetRemoteTextures(StartPatience& patience, std::vector<Request> requests,
                                  const std::shared_ptr<OnceLog>& reports);

    static constexpr int LONGEST_SIDE = 4096;
    // Enough for any picture that the screen shows: 2048 x 2048 pixels at 8 bits a channel.
    static constexpr std::int64_t LARGEST_DECODED_BYTES = std::int64_t{2048} * 2048 * 4;

    // Why a picture is not to be decoded, from its header alone: it is no PNG or JPEG, or it would take more
    // than LARGEST_DECODED_BYTES or LONGEST_SIDE. Empty for one that may be.
    static std::string Refusal(const std::string& bytes);
    // A picture that Refusal lets through; a null image for anything else.
    static QImage Decode(const std::string& bytes);

private:
    StartPatience& patience;
    std::filesystem::path _texturesPath;
    std::shared_ptr<OnceLog> reports = std::make_shared<OnceLog>();
};
