#include "services/pictures/TextureDownloader.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "services/cloud/SafeName.h"

#include <QBuffer>
#include <QImageReader>

#include <fmt/format.h>

#include <map>

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerChannel = 8;
};

std::int64_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::int64_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

// The first chunk of a PNG file: its length, "IHDR", width, height, bit depth and colour type.
std::optional<Header> ReadPngHeader(const std::string& bytes)
{
    constexpr std::size_t HEADER_END = 26;
    if (bytes.size() < HEADER_END || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const int depth = static_cast<unsigned char>(bytes[24]);
    const int colourType = static_cast<unsigned char>(bytes[25]);
    // Grey takes any depth, a palette at most 8 bits, and the others 8 or 16.
    const bool isValid = colourType == 0 ? depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16
                         : colourType == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                         : colourType == 2 || colourType == 4 || colourType == 6 ? depth == 8 || depth == 16
                                                                                 : false;
    if (!isValid)
        return std::nullopt;
    return Header{BigEndian(bytes, 16), BigEndian(bytes, 20), depth};
}

// A JPEG decoder reads only 8 bits a channel.
std::optional<Header> ReadJpegHeader(const std::string& bytes)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    return Header{size.width(), size.height()};
}

} // namespace

std::string TextureDownloader::Refusal(const std::string& bytes)
{
    const std::optional<Header> header = bytes.starts_with(PNG_SIGNATURE)    ? ReadPngHeader(bytes)
                                         : bytes.starts_with(JPEG_SIGNATURE) ? ReadJpegHeader(bytes)
                                                                             : std::nullopt;
    if (!header || header->width <= 0 || header->height <= 0)
        return "It is not a picture";
    // As the screen draws it, in four channels, of two bytes each above 8 bits: a decoder that keeps fewer
    // channels still converts them for the screen.
    const std::int64_t decodedBytes = header->width * header->height * (header->bitsPerChannel > 8 ? 8 : 4);
    if (std::max(header->width, header->height) <= LONGEST_SIDE && decodedBytes <= LARGEST_DECODED_BYTES)
        return {};
    return fmt::format(
        "It is {} x {} pixels at {} bits a channel, which would take {} MB once decoded, and a "
        "picture may take {} MB",
        header->width, header->height, header->bitsPerChannel, decodedBytes >> 20,
        LARGEST_DECODED_BYTES >> 20);
}

// Only plain pixel formats are read: an SVG from outside could refer to files on this device.
QImage TextureDownloader::Decode(const std::string& bytes)
{
    if (!Refusal(bytes).empty())
        return {};
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, bytes.starts_with(JPEG_SIGNATURE) ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    // The decoder sizes its picture by the same header that Refusal read, so no allocation limit is set here:
    // Qt's is one for the whole process, the game's own pictures included.
    return reader.read();
}

namespace {

void SaveTextureToDevice(const std::filesystem::path& file, const std::string& bytes)
{
    if (const std::string refusal = TextureDownloader::Refusal(bytes); !refusal.empty())
        throw std::runtime_error(refusal);
    const QImage image = TextureDownloader::Decode(bytes);
    if (image.isNull())
        throw std::runtime_error("It is not a picture");
    QBuffer png;
    if (bytes.starts_with(PNG_SIGNATURE))
        png.setData(QByteArray::fromStdString(bytes));
    else
        image.save(&png, "png");
    Files::Replace(file, png.data().toStdString());
}

// Its header is enough: the picture was decoded before it was kept.
bool IsOnDevice(const std::filesystem::path& file)
{
    const std::optional<std::string> cached = Files::Read(file);
    return cached && cached->starts_with(PNG_SIGNATURE) && TextureDownloader::Refusal(*cached).empty();
}

// Each answer is decoded in the frame that it comes in, so pictures are decoded one at a time.
void Fetch(StartPatience& patience, std::vector<TextureDownloader::Request> sharing,
           const std::shared_ptr<OnceLog>& reports)
{
    HttpRequest request{.url = sharing.front().url, .timeLimit = sharing.front().timeLimit};
    const std::string url = request.url;
    patience.Send(std::move(request),
                  [url, sharing = std::move(sharing), reports](const HttpResponse& response) {
                      Picture picture;
                      // One that the start gave up is not told: the patience has told why, once for all.
                      if (!response.givenUp)
                          try {
                              if (!response.Succeeded())
                                  throw std::runtime_error(response.error);
                              SaveTextureToDevice(sharing.front().file, response.body);
                              picture = Files::Url(sharing.front().file);
                          } catch (const std::runtime_error& error) {
                              // The line ends with a full stop of its own.
                              std::string reason = Log::Outside(error.what());
                              if (reason.ends_with('.'))
                                  reason.pop_back();
                              reports->Error(url + '\n' + error.what(),
                                             fmt::format("[EVENTS] Error receiving image {}: {}.",
                                                         Log::Outside(url), reason));
                          }
                      for (const TextureDownloader::Request& request : sharing)
                          request.callback(picture);
                  });
}

} // namespace

TextureDownloader::TextureDownloader(StartPatience& patience, const std::filesystem::path& dataFolder)
    : patience(patience), _texturesPath(dataFolder / LOCAL_TEXTURES_PATH)
{
}

void TextureDownloader::GetRemoteTexture(const std::string& url, Callback callback) const
{
    std::vector<Request> requests;
    requests.push_back({url, _texturesPath / SafeName::Digest(url), std::move(callback)});
    GetRemoteTextures(patience, std::move(requests), reports);
}

void TextureDownloader::GetRemoteTextures(StartPatience& patience, std::vector<Request> requests,
                                          const std::shared_ptr<OnceLog>& reports)
{
    std::vector<std::filesystem::path> order;
    std::map<std::filesystem::path, std::vector<Request>> downloads;
    for (Request& request : requests) {
        if (IsOnDevice(request.file)) {
            request.callback(Files::Url(request.file));
            continue;
        }
        auto [found, isNew] = downloads.try_emplace(request.file);
        if (isNew)
            order.push_back(request.file);
        found->second.push_back(std::move(request));
    }
    for (const std::filesystem::path& file : order)
        Fetch(patience, std::move(downloads[file]), reports);
}
