#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

// A PNG or JPEG file as its decoder should see it: the pieces that make its pixels and colours, and nothing
// else. It is read piece by piece, so that text, private chunks and comments of any size never come into
// memory, and it is judged before a pixel is decoded.
class PictureFile {
public:
    static constexpr std::int64_t LONGEST_SIDE = 4096;
    // Enough for any picture that the screen shows: 2048 x 2048 pixels at 8 bits a channel.
    static constexpr std::int64_t LARGEST_DECODED_BYTES = std::int64_t{2048} * 2048 * 4;
    // A progressive JPEG has about ten; each one is a pass over every pixel.
    static constexpr int MOST_SCANS = 40;

    enum class Kind { PNG, JPEG };

    struct Header {
        std::int64_t width = 0;
        std::int64_t height = 0;
        int bitsPerChannel = 8;
    };

    Kind kind = Kind::PNG;
    std::optional<Header> header;
    // Why the file is not to be decoded; empty for one that may be.
    std::string refusal;
    // What the decoder is to see, unless only walked.
    std::string bytes;
    // Whether nothing was left out nor refused: the file is as the game keeps its pictures.
    bool isClean = true;

    // With keepsBytes false the pieces are only walked over, not read.
    static PictureFile Read(std::istream& input, bool keepsBytes = true);
    // Why a picture of that header is not to be decoded, saying which bound it passes; empty if it may be.
    static std::string Refusal(const Header& header);
    // Whether a refusal says that the file is not a picture at all, as a web page is, rather than one that
    // costs too much.
    static bool IsNotAPicture(std::string_view refusal);
};
