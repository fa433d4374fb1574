// A downloaded event picture, which the game decodes before it keeps it. Decoding is Qt's, so this target
// runs only in the builds with Qt, by the replay main.

#include "FuzzTarget.h"
#include "services/pictures/TextureDownloader.h"

#include <QBuffer>
#include <QGuiApplication>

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

    const QImage image = TextureDownloader::Decode(std::string(FuzzTarget::Text(data, size)));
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
