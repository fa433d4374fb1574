// A downloaded event picture, which the game decodes before it keeps it. Decoding is Qt's, so this target
// runs only in the builds with Qt, by the replay main.

#include "FuzzTarget.h"
#include "services/pictures/TextureDownloader.h"

#include <QBuffer>
#include <QGuiApplication>

#include <sstream>

using FuzzTarget::Expect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The JPEG reader is a plugin, which only an application finds.
    static int argc = 1;
    static char name[] = "PictureQtFuzz";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);
    // The decoders warn of every fault they find.
    static const auto quiet =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)quiet;

    const std::string bytes(FuzzTarget::Text(data, size));
    // What the device holds is only walked over, and must be judged as it was when it was read whole.
    std::istringstream whole(bytes);
    std::istringstream walked(bytes);
    const PictureFile read = PictureFile::Read(whole);
    Expect(PictureFile::Read(walked, false).refusal == read.refusal, "a walk judges a file as a read does");
    if (read.refusal.empty() && read.kind == PictureFile::Kind::PNG) {
        std::istringstream again(read.bytes);
        const PictureFile kept = PictureFile::Read(again);
        Expect(kept.isClean && kept.bytes == read.bytes, "what is kept of a PNG reads again the same");
    }

    const QImage image = TextureDownloader::Decode(bytes);
    if (image.isNull())
        return 0;
    Expect(std::max(image.width(), image.height()) <= TextureDownloader::LONGEST_SIDE,
           "a picture is not too large");
    Expect(image.sizeInBytes() <= TextureDownloader::LARGEST_DECODED_BYTES,
           "a picture takes what its header said");
    // What is kept is a PNG file, which must decode again.
    QBuffer png;
    Expect(image.save(&png, "png"), "a picture is kept");
    Expect(!TextureDownloader::Decode(png.data().toStdString()).isNull(), "a kept picture decodes");
    return 0;
}
