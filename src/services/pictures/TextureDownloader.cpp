#include "services/pictures/TextureDownloader.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/work/StartAside.h"
#include "services/cloud/SafeName.h"

#include <QBuffer>
#include <QImageReader>

#include <fmt/format.h>

#include <future>

// Only plain pixel formats are read: an SVG from outside could refer to files on this device.
QImage TextureDownloader::Decode(const std::string& bytes)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, data.startsWith("\xFF\xD8") ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return std::max(size.width(), size.height()) <= LONGEST_SIDE ? reader.read() : QImage();
}

namespace {

void SaveTextureToDevice(const std::filesystem::path& file, const std::string& bytes)
{
    const QImage image = TextureDownloader::Decode(bytes);
    if (image.isNull())
        throw std::runtime_error("It is not a picture");
    QBuffer png;
    if (bytes.starts_with("\x89PNG"))
        png.setData(QByteArray::fromStdString(bytes));
    else
        image.save(&png, "png");
    Files::Replace(file, png.data().toStdString());
}

bool IsOnDevice(const std::filesystem::path& file)
{
    const std::optional<std::string> cached = Files::Read(file);
    return cached && !TextureDownloader::Decode(*cached).isNull();
}

void Fetch(Http& http, TextureDownloader::Request request)
{
    const std::string url = request.url;
    http.Send({.url = url}, [url, file = std::move(request.file),
                             callback = std::move(request.callback)](const HttpResponse& response) {
        Picture picture;
        try {
            if (!response.Succeeded())
                throw std::runtime_error(response.error);
            SaveTextureToDevice(file, response.body);
            picture = Files::Url(file);
        } catch (const std::runtime_error& error) {
            Log::Error(fmt::format("[EVENTS] Error receiving image {}: {}.", url, error.what()));
        }
        callback(picture);
    });
}

} // namespace

TextureDownloader::TextureDownloader(Http& http, const std::filesystem::path& dataFolder)
    : http(http), _texturesPath(dataFolder / LOCAL_TEXTURES_PATH)
{
}

void TextureDownloader::GetRemoteTexture(const std::string& url, Callback callback) const
{
    GetRemoteTexture(http, url, _texturesPath / SafeName::Digest(url), std::move(callback));
}

void TextureDownloader::GetRemoteTexture(Http& http, const std::string& url,
                                         const std::filesystem::path& file, Callback callback)
{
    if (IsOnDevice(file))
        return callback(Files::Url(file));
    Fetch(http, {url, file, std::move(callback)});
}

void TextureDownloader::GetRemoteTextures(Http& http, std::vector<Request> requests)
{
    // A picture on the device is decoded whole to be sure of it: side by side, since an event has many.
    std::vector<std::future<bool>> onDevice;
    for (const Request& request : requests)
        onDevice.push_back(StartAside([file = request.file] { return IsOnDevice(file); }));
    for (std::size_t at = 0; at < requests.size(); ++at) {
        if (onDevice[at].get())
            requests[at].callback(Files::Url(requests[at].file));
        else
            Fetch(http, std::move(requests[at]));
    }
}
