// Writes the pictures that a hostile or broken host could send: small on the wire, and each costly in its own
// way to a decoder that takes them as they come.
// Usage: hostile-pictures KIND FILE, where KIND is one of those below.
#include "support/JpegScans.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>

namespace {

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data)
{
    std::uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(crc);
}

// Of rows that come from the source a piece at a time, so that even gigabytes of them need no memory.
std::string Deflate(std::uint64_t bytes, const std::function<void(std::string&)>& fill, int level = 9)
{
    z_stream stream{};
    deflateInit(&stream, level);
    std::string out;
    std::string piece(1 << 20, '\0');
    std::string buffer(1 << 20, '\0');
    for (std::uint64_t left = bytes; left > 0 || stream.avail_in > 0;) {
        const std::size_t size = std::min<std::uint64_t>(left, piece.size());
        piece.resize(size);
        fill(piece);
        left -= size;
        stream.next_in = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_in = static_cast<uInt>(size);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return out;
}

std::string Zeros(std::uint64_t bytes)
{
    return Deflate(bytes, [](std::string& piece) { std::fill(piece.begin(), piece.end(), '\0'); });
}

std::string Png(std::uint32_t width, std::uint32_t height, int bits, int colourType,
                const std::string& before, const std::string& pixels)
{
    const std::string header = BigEndian(width) + BigEndian(height) +
                               std::string{static_cast<char>(bits), static_cast<char>(colourType), 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + before + Chunk("IDAT", pixels) + Chunk("IEND", "");
}

// One transparent pixel: a filter byte and four channels.
std::string OnePixel(const std::string& before = "", const std::string& pixels = Zeros(5))
{
    return Png(1, 1, 8, 6, before, pixels);
}

std::string ProgressiveJpeg(int side, int repeats)
{
    QImage image(side, side, QImage::Format_RGB32);
    // One colour, so that a scan takes a few bytes.
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        throw std::runtime_error("Cannot write a JPEG: " + writer.errorString().toStdString());
    return WithLastScanRepeated(buffer.data().toStdString(), repeats);
}

const std::map<std::string, std::function<std::string()>> KINDS = {
    // 4000 x 4000 at 16 bits a channel, 124 KB on the wire: refused by its header.
    {"huge", [] { return Png(4000, 4000, 16, 6, "", Zeros(std::uint64_t{4000} * (1 + 4000 * 8))); }},
    // 50 chunks of compressed text, each 4 MiB of one letter.
    {"text",
     [] {
         const std::string text =
             Deflate(4 << 20, [](std::string& piece) { std::fill(piece.begin(), piece.end(), 'a'); });
         std::string chunks;
         for (int chunk = 0; chunk < 50; ++chunk)
             chunks += Chunk("zTXt", std::string("Comment\0\0", 9) + text);
         return OnePixel(chunks);
     }},
    {"private", [] { return OnePixel(Chunk("prVt", std::string(15 << 20, 'x'))); }},
    // 2048 x 2048, its last scan repeated 5,000 times.
    {"scans", [] { return ProgressiveJpeg(2048, 5000); }},
    // One pixel, whose pixel data inflates to 512 MiB of zeros.
    {"pixel-data", [] { return OnePixel("", Zeros(std::uint64_t{512} << 20)); }},
    // 2048 x 2048, its rows followed by 2 GiB of zeros: 2 MB on the wire, within what its rows may take
    // there.
    {"inflation",
     [] { return Png(2048, 2048, 8, 6, "", Zeros((std::uint64_t{2} << 30) + 2048 * (1 + 2048 * 4))); }},
    // 13 MB of noise, 2100 x 2100 pixels: more than a picture may take once decoded.
    {"noise",
     [] {
         std::mt19937 random(26);
         const std::uint32_t side = 2100;
         std::uint64_t row = 0;
         const std::string pixels = Deflate(
             std::uint64_t{side} * (1 + side * 3),
             [&](std::string& piece) {
                 for (char& byte : piece)
                     byte = row++ % (1 + side * 3) == 0 ? '\0' : static_cast<char>(random());
             },
             1);
         return Png(side, side, 8, 2, "", pixels);
     }},
};

} // namespace

int main(int argc, char** argv)
try {
    // The JPEG writer is a plugin, which only an application finds.
    const QCoreApplication application(argc, argv);
    const auto kind = argc == 3 ? KINDS.find(argv[1]) : KINDS.end();
    if (kind == KINDS.end())
        throw std::invalid_argument(
            "Usage: hostile-pictures huge|text|private|scans|pixel-data|inflation|noise FILE");
    const std::string picture = kind->second();
    std::ofstream(argv[2], std::ios::binary)
        .write(picture.data(), static_cast<std::streamsize>(picture.size()));
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}
