#include "engine/pictures/PictureFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view NOT_A_PICTURE = "It is not a picture";

std::int64_t BigEndian(std::string_view bytes)
{
    std::int64_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

bool Take(std::istream& input, std::size_t count, std::string& into)
{
    const std::size_t start = into.size();
    into.resize(start + count);
    input.read(into.data() + start, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(input.gcount()) == count;
}

bool Skip(std::istream& input, std::int64_t count)
{
    input.seekg(count, std::ios::cur);
    return !input.fail();
}

// The megabytes of a size, never rounded to nothing nor to the bound that it passes.
std::string Megabytes(std::int64_t bytes)
{
    const double megabytes = static_cast<double>(bytes) / (1 << 20);
    return megabytes >= 100 ? fmt::format("{:.0f}", megabytes) : fmt::format("{:.2f}", megabytes);
}

// What a decoder inflates: each row of each pass, behind a byte that names its filter.
std::int64_t PngRowBytes(std::int64_t width, std::int64_t height, int bitsPerPixel, bool isInterlaced)
{
    const auto rows = [&](std::int64_t columns, std::int64_t count) {
        return columns > 0 && count > 0 ? count * (1 + (columns * bitsPerPixel + 7) / 8) : 0;
    };
    if (!isInterlaced)
        return rows(width, height);
    constexpr std::array<int, 7> X = {0, 4, 0, 2, 0, 1, 0};
    constexpr std::array<int, 7> Y = {0, 0, 4, 0, 2, 0, 1};
    constexpr std::array<int, 7> DX = {8, 8, 4, 4, 2, 2, 1};
    constexpr std::array<int, 7> DY = {8, 8, 8, 4, 4, 2, 2};
    std::int64_t total = 0;
    for (std::size_t pass = 0; pass < X.size(); ++pass)
        total +=
            rows((width - X[pass] + DX[pass] - 1) / DX[pass], (height - Y[pass] + DY[pass] - 1) / DY[pass]);
    return total;
}

// The chunks of its pixels and colours, each at most this long. The rest of what a PNG may hold (text, which
// may be compressed a thousandfold, profiles, private chunks) only costs its decoder.
const std::map<std::string, std::int64_t, std::less<>> PNG_KEPT = {{"PLTE", 768}, {"tRNS", 256}, {"gAMA", 4},
                                                                   {"cHRM", 32},  {"sRGB", 1},   {"pHYs", 9}};

// What a PNG's pixel data inflates to, counted as it comes, never held: deflate makes a thousand bytes of
// one, so the length that comes over the wire says little of what its decoder does.
class Inflation {
public:
    Inflation() { isBroken = inflateInit(&stream) != Z_OK; }
    ~Inflation() { inflateEnd(&stream); }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    // Inflates the piece, and stops once more than the most has come. A broken stream is left to the decoder,
    // which fails on it at once.
    void Add(std::string_view piece, std::int64_t most)
    {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = static_cast<uInt>(piece.size());
        while (stream.avail_in > 0 && !isBroken && !isEnded && inflated <= most) {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            const int result = inflate(&stream, Z_NO_FLUSH);
            inflated += static_cast<std::int64_t>(output.size() - stream.avail_out);
            isEnded = result == Z_STREAM_END;
            isBroken = result != Z_OK && !isEnded;
        }
    }

    std::int64_t inflated = 0;
    bool isBroken = false;
    bool isEnded = false;

private:
    z_stream stream{};
    std::array<Bytef, 64 << 10> output{};
};

void ReadPng(std::istream& input, bool keepsBytes, PictureFile& file)
{
    std::string head;
    if (!Take(input, 8 + 25, head) || !head.starts_with(PNG_SIGNATURE) ||
        head.compare(8 + 4, 4, "IHDR") != 0 || BigEndian(head.substr(8, 4)) != 13) {
        file.refusal = NOT_A_PICTURE;
        return;
    }
    const int depth = static_cast<unsigned char>(head[8 + 16]);
    const int colourType = static_cast<unsigned char>(head[8 + 17]);
    const int interlace = static_cast<unsigned char>(head[8 + 20]);
    // Grey takes any depth, a palette at most 8 bits, and the others 8 or 16.
    const bool isValid = colourType == 0 ? depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16
                         : colourType == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                         : colourType == 2 || colourType == 4 || colourType == 6 ? depth == 8 || depth == 16
                                                                                 : false;
    if (!isValid || interlace > 1) {
        file.refusal = NOT_A_PICTURE;
        return;
    }
    file.header = {BigEndian(head.substr(8 + 8, 4)), BigEndian(head.substr(8 + 12, 4)), depth};
    file.refusal = PictureFile::Refusal(*file.header);
    if (!file.refusal.empty())
        return;
    if (keepsBytes)
        file.bytes = head;

    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const std::int64_t rowBytes =
        PngRowBytes(file.header->width, file.header->height, channels * depth, interlace == 1);
    // Deflate makes incompressible rows a little longer, never this much.
    const std::int64_t mostPixelBytes = rowBytes + rowBytes / 8 + 1024;
    std::int64_t pixelBytes = 0;
    Inflation inflation;
    while (true) {
        std::string chunk;
        if (!Take(input, 8, chunk)) {
            file.refusal = NOT_A_PICTURE;
            return;
        }
        const std::int64_t length = BigEndian(chunk.substr(0, 4));
        const std::string type = chunk.substr(4);
        const auto kept = PNG_KEPT.find(type);
        const bool isPixels = type == "IDAT";
        if (isPixels) {
            pixelBytes += length;
            if (pixelBytes > mostPixelBytes) {
                file.refusal =
                    fmt::format("Its pixel data is {} bytes long, far longer than the {} bytes that its "
                                "{} x {} pixels need",
                                pixelBytes, rowBytes, file.header->width, file.header->height);
                return;
            }
            // Read however the file is looked at, so that a walk judges it as a read does.
            if (keepsBytes)
                file.bytes += chunk;
            std::string piece;
            for (std::int64_t left = length; left > 0;) {
                const auto size = static_cast<std::size_t>(std::min<std::int64_t>(left, 64 << 10));
                piece.clear();
                if (!Take(input, size, piece)) {
                    file.refusal = NOT_A_PICTURE;
                    return;
                }
                left -= static_cast<std::int64_t>(size);
                inflation.Add(piece, mostPixelBytes);
                if (inflation.inflated > mostPixelBytes) {
                    file.refusal = fmt::format(
                        "Its pixel data inflates to more than {} bytes, far more than the {} bytes "
                        "that its {} x {} pixels need",
                        mostPixelBytes, rowBytes, file.header->width, file.header->height);
                    return;
                }
                if (keepsBytes)
                    file.bytes += piece;
            }
            piece.clear();
            if (!Take(input, 4, piece)) {
                file.refusal = NOT_A_PICTURE;
                return;
            }
            if (keepsBytes)
                file.bytes += piece;
            continue;
        }
        const bool isKept = type == "IEND" || (kept != PNG_KEPT.end() && length <= kept->second);
        // A decoder fails on a critical chunk that it does not know.
        if (length > 0x7FFF'FFFF || (!isKept && (type[0] & 0x20) == 0)) {
            file.refusal = NOT_A_PICTURE;
            return;
        }
        if (!isKept) {
            file.isClean = false;
            if (!Skip(input, length + 4)) {
                file.refusal = NOT_A_PICTURE;
                return;
            }
            continue;
        }
        const bool isRead =
            keepsBytes ? Take(input, static_cast<std::size_t>(length) + 4, chunk) : Skip(input, length + 4);
        if (!isRead) {
            file.refusal = NOT_A_PICTURE;
            return;
        }
        if (keepsBytes)
            file.bytes += chunk;
        if (type == "IEND")
            break;
    }
    if (pixelBytes == 0)
        file.refusal = NOT_A_PICTURE;
}

bool IsFrame(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// JFIF's and Adobe's segments say how to read the colours; the other application segments and comments do
// not concern a decoder.
bool IsLeftOut(int marker)
{
    return (marker >= 0xE1 && marker <= 0xEF && marker != 0xEE) || marker == 0xFE;
}

void ReadJpeg(std::istream& input, PictureFile& file)
{
    file.kind = PictureFile::Kind::JPEG;
    // Not how the game keeps a picture.
    file.isClean = false;
    std::streambuf& stream = *input.rdbuf();
    std::string& bytes = file.bytes;
    bytes = "\xFF\xD8";
    input.ignore(2);
    int scans = 0;
    // The marker that ended the last scan's data, when one did.
    int pending = -1;
    while (true) {
        int marker = pending;
        pending = -1;
        if (marker < 0) {
            if (stream.sbumpc() != 0xFF)
                break;
            do
                marker = stream.sbumpc();
            while (marker == 0xFF);
        }
        if (marker == std::char_traits<char>::eof())
            break;
        bytes += '\xFF';
        bytes += static_cast<char>(marker);
        if (marker == 0xD9) {
            if (!file.header)
                break;
            return;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        std::string segment;
        if (!Take(input, 2, segment) || BigEndian(segment) < 2)
            break;
        const std::int64_t length = BigEndian(segment) - 2;
        if (IsLeftOut(marker)) {
            bytes.resize(bytes.size() - 2);
            if (!Skip(input, length))
                break;
            continue;
        }
        if (!Take(input, static_cast<std::size_t>(length), segment))
            break;
        bytes += segment;
        if (IsFrame(marker) && !file.header) {
            if (length < 6)
                break;
            file.header = {BigEndian(segment.substr(5, 2)), BigEndian(segment.substr(3, 2))};
            file.refusal = PictureFile::Refusal(*file.header);
            if (!file.refusal.empty())
                return;
        }
        if (marker != 0xDA)
            continue;
        if (!file.header)
            break;
        if (++scans > PictureFile::MOST_SCANS) {
            file.refusal = fmt::format("It has more than {} scans, and a real one has about ten",
                                       PictureFile::MOST_SCANS);
            return;
        }
        // The scan's data runs to the next marker that is neither a stuffed byte nor a restart.
        for (int byte = stream.sbumpc(); byte != std::char_traits<char>::eof(); byte = stream.sbumpc()) {
            if (byte != 0xFF) {
                bytes += static_cast<char>(byte);
                continue;
            }
            int next = stream.sbumpc();
            while (next == 0xFF)
                next = stream.sbumpc();
            if (next == 0 || (next >= 0xD0 && next <= 0xD7)) {
                bytes += '\xFF';
                bytes += static_cast<char>(next);
                continue;
            }
            pending = next;
            break;
        }
        if (pending < 0)
            break;
    }
    file.refusal = NOT_A_PICTURE;
    file.bytes.clear();
}

} // namespace

PictureFile PictureFile::Read(std::istream& input, bool keepsBytes)
{
    PictureFile file;
    std::string start;
    const bool isRead = Take(input, 2, start);
    input.seekg(-static_cast<std::streamoff>(start.size()), std::ios::cur);
    input.clear();
    if (isRead && start == PNG_SIGNATURE.substr(0, 2)) {
        ReadPng(input, keepsBytes, file);
    } else if (isRead && start == "\xFF\xD8") {
        ReadJpeg(input, file);
    } else {
        file.refusal = NOT_A_PICTURE;
    }
    if (!file.refusal.empty()) {
        file.bytes.clear();
        file.isClean = false;
    }
    return file;
}

std::string PictureFile::Refusal(const Header& header)
{
    if (header.width <= 0 || header.height <= 0)
        return std::string(NOT_A_PICTURE);
    if (std::max(header.width, header.height) > LONGEST_SIDE)
        return fmt::format("It is {} x {} pixels, {} than the {} pixels that a picture may be", header.width,
                           header.height, header.width > LONGEST_SIDE ? "wider" : "taller", LONGEST_SIDE);
    // As the screen draws it, in four channels, of two bytes each above 8 bits: a decoder that keeps fewer
    // channels still converts them for the screen.
    const std::int64_t decodedBytes = header.width * header.height * (header.bitsPerChannel > 8 ? 8 : 4);
    if (decodedBytes <= LARGEST_DECODED_BYTES)
        return {};
    return fmt::format("It is {} x {} pixels at {} bits a channel, which would take {} MB once decoded, more "
                       "than the {} MB that a picture may take",
                       header.width, header.height, header.bitsPerChannel, Megabytes(decodedBytes),
                       LARGEST_DECODED_BYTES >> 20);
}

bool PictureFile::IsNotAPicture(std::string_view refusal)
{
    return refusal == NOT_A_PICTURE;
}
