#include "services/pictures/TextureDownloader.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "services/cloud/SafeName.h"

#include <QBuffer>
#include <QImageReader>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view NOT_A_PICTURE = "It is not a picture";

// Only plain pixel formats are read: an SVG from outside could refer to files on this device.
QImage DecodeFile(const PictureFile& file)
{
    if (!file.refusal.empty())
        return {};
    QByteArray data = QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, file.kind == PictureFile::Kind::JPEG ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    // The decoder sizes its picture by the same header that was judged, so no allocation limit is set here:
    // Qt's is one for the whole process, the game's own pictures included.
    QImage image = reader.read();
    if (image.width() != file.header->width || image.height() != file.header->height)
        return {};
    return image;
}

// On a side thread. What is kept holds nothing but pixels and colours, so that whatever shows it later
// decodes nothing else. Empty, or why the picture is refused.
std::string Keep(const fs::path& download, const fs::path& file)
{
    std::ifstream input(download, std::ios::binary);
    PictureFile picture = PictureFile::Read(input);
    input.close();
    std::error_code ignored;
    fs::remove(download, ignored);
    if (!picture.refusal.empty())
        return picture.refusal;
    const QImage image = DecodeFile(picture);
    if (image.isNull())
        return std::string(NOT_A_PICTURE);
    if (picture.kind == PictureFile::Kind::JPEG) {
        QBuffer png;
        image.save(&png, "png");
        std::istringstream encoded(png.data().toStdString());
        picture = PictureFile::Read(encoded);
    }
    Files::Replace(file, picture.bytes);
    fs::remove(TextureDownloader::RefusalFile(file), ignored);
    return {};
}

void Remember(const fs::path& file, const std::string& url, const std::string& refusal)
{
    try {
        Files::Replace(TextureDownloader::RefusalFile(file), url + '\n' + refusal);
    } catch (const std::runtime_error&) {
        // Then it is asked for again at the next start, as before.
    }
}

std::optional<std::string> RememberedRefusal(const fs::path& file, const std::string& url)
{
    const std::optional<std::string> remembered = Files::Read(TextureDownloader::RefusalFile(file));
    if (!remembered || !remembered->starts_with(url + '\n'))
        return std::nullopt;
    return remembered->substr(url.size() + 1);
}

// Once for each picture and cause.
void Report(OnceLog& reports, const std::string& url, const std::string& cause, std::string_view after = "")
{
    // The line ends with a full stop of its own.
    std::string reason = Log::Outside(cause);
    if (reason.ends_with('.'))
        reason.pop_back();
    reports.Error(url + '\n' + cause,
                  fmt::format("[EVENTS] Error receiving image {}: {}{}.", Log::Outside(url), reason, after));
}

// Knowing it needs no pixel: the picture was decoded when it was kept, and what is kept holds nothing else.
bool IsOnDevice(const fs::path& file)
{
    std::ifstream input(file, std::ios::binary);
    if (!input)
        return false;
    const PictureFile picture = PictureFile::Read(input, false);
    return picture.kind == PictureFile::Kind::PNG && picture.isClean;
}

// All that wait for one file's download.
struct Sharing {
    std::vector<TextureDownloader::Request> requests;
};

// Of each file under way, those that wait for it: a place that asks for it meanwhile joins them, rather than
// download it into the same file. The download holds them, so a game that ends with it under way leaves none.
std::map<fs::path, std::weak_ptr<Sharing>>& UnderWay()
{
    static std::map<fs::path, std::weak_ptr<Sharing>> underWay;
    return underWay;
}

void Answer(const fs::path& file, Sharing& sharing, const Picture& picture)
{
    if (const auto found = UnderWay().find(file);
        found != UnderWay().end() && found->second.lock().get() == &sharing)
        UnderWay().erase(found);
    for (const TextureDownloader::Request& request : std::exchange(sharing.requests, {}))
        request.callback(picture);
}

void Fetch(StartPatience& patience, const fs::path& file, const std::shared_ptr<Sharing>& sharing,
           const std::shared_ptr<OnceLog>& reports)
{
    const TextureDownloader::Request& first = sharing->requests.front();
    fs::path download = file;
    download += ".download";
    HttpRequest request{.url = first.url,
                        .timeLimit = first.timeLimit,
                        .maxBytes = TextureDownloader::LONGEST_DOWNLOAD,
                        .bodyFile = download};
    const std::string url = request.url;
    patience.Send(std::move(request), [=](const HttpResponse& response) {
        // One that the start gave up is not told: the patience has told why, once for all.
        if (response.givenUp)
            return Answer(file, *sharing, {});
        if (!response.Succeeded()) {
            // An answer that never ends is the picture's fault too.
            if (response.isTooLong)
                Remember(file, url, response.error);
            Report(*reports, url, response.error);
            return Answer(file, *sharing, {});
        }
        // Decoded one at a time, on the thread that does the game's file work, so that neither the start nor
        // a frame waits for a picture.
        Engine::Get().worker.Post([=, sharing = sharing]() mutable {
            std::string refusal;
            // A web page in its place, a cut answer or a full disk may be gone by the next start.
            bool isRemembered = false;
            try {
                refusal = Keep(download, file);
                isRemembered = !refusal.empty() && !PictureFile::IsNotAPicture(refusal);
            } catch (const std::exception& error) {
                refusal = error.what();
            }
            if (isRemembered)
                Remember(file, url, refusal);
            // Those that wait are let go on the main thread alone.
            Engine::Get().dispatcher.Enqueue([=, sharing = std::move(sharing)] {
                if (!refusal.empty())
                    Report(*reports, url, refusal);
                Answer(file, *sharing, refusal.empty() ? Files::Url(file) : Picture());
            });
        });
    });
}

} // namespace

std::string TextureDownloader::Refusal(const std::string& bytes)
{
    std::istringstream input(bytes);
    return PictureFile::Read(input, false).refusal;
}

QImage TextureDownloader::Decode(const std::string& bytes)
{
    std::istringstream input(bytes);
    return DecodeFile(PictureFile::Read(input));
}

fs::path TextureDownloader::RefusalFile(const fs::path& file)
{
    fs::path refusal = file;
    return refusal += ".refused";
}

TextureDownloader::TextureDownloader(StartPatience& patience, const fs::path& dataFolder)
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
    std::vector<std::pair<fs::path, std::shared_ptr<Sharing>>> fresh;
    for (Request& request : requests) {
        if (IsOnDevice(request.file)) {
            request.callback(Files::Url(request.file));
            continue;
        }
        if (const std::optional<std::string> refusal = RememberedRefusal(request.file, request.url)) {
            Report(*reports, request.url, *refusal,
                   ", as at an earlier start, so it is not downloaded again");
            request.callback({});
            continue;
        }
        std::weak_ptr<Sharing>& underWay = UnderWay()[request.file];
        std::shared_ptr<Sharing> sharing = underWay.lock();
        if (!sharing) {
            sharing = std::make_shared<Sharing>();
            underWay = sharing;
            fresh.emplace_back(request.file, sharing);
        }
        sharing->requests.push_back(std::move(request));
    }
    for (const auto& [file, sharing] : fresh)
        Fetch(patience, file, sharing, reports);
}
