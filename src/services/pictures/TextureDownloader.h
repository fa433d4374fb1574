#pragma once

#include "engine/http/StartPatience.h"
#include "engine/log/OnceLog.h"
#include "engine/pictures/Picture.h"
#include "engine/pictures/PictureFile.h"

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

    // Calls back once: at once for a picture that is on the device, or that was refused before, else in a
    // later frame.
    void GetRemoteTexture(const std::string& url, Callback callback) const;

    struct Request {
        std::string url;
        std::filesystem::path file;
        Callback callback;
        std::chrono::milliseconds timeLimit = HttpRequest().timeLimit;
    };
    // The same for each, kept in a file of the caller's choice, in their order. Those of one file, here or in
    // a call while it is under way, share its download, which streams to the device and is decoded beside the
    // main thread. The reports tell of each picture that cannot be had, once for each cause, but not of those
    // that the start has given up: the patience tells that once, and they are asked for at the next start. A
    // picture that was refused is remembered beside its file and not fetched again.
    static void GetRemoteTextures(StartPatience& patience, std::vector<Request> requests,
                                  const std::shared_ptr<OnceLog>& reports);

    static constexpr std::int64_t LONGEST_SIDE = PictureFile::LONGEST_SIDE;
    static constexpr std::int64_t LARGEST_DECODED_BYTES = PictureFile::LARGEST_DECODED_BYTES;
    // The longest answer that a picture may be: more than any picture of LARGEST_DECODED_BYTES takes.
    static constexpr std::int64_t LONGEST_DOWNLOAD = 20 << 20;

    // Why a picture is not to be decoded, before a pixel is: it is no PNG or JPEG, it would take more than
    // LARGEST_DECODED_BYTES or LONGEST_SIDE, or it holds far more than its pixels need. Empty for one that
    // may be.
    static std::string Refusal(const std::string& bytes);
    // A picture that Refusal lets through, from what its decoder needs of it; a null image for anything else.
    static QImage Decode(const std::string& bytes);
    // Beside a picture's file: the address and the reason of a picture that was refused.
    static std::filesystem::path RefusalFile(const std::filesystem::path& file);

private:
    StartPatience& patience;
    std::filesystem::path _texturesPath;
    std::shared_ptr<OnceLog> reports = std::make_shared<OnceLog>();
};
