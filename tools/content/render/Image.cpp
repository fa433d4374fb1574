/*
 * Combines and saves pictures whose colours are linear and multiplied by alpha; ToPng undoes both
 * as it encodes, so drawing stays plain arithmetic until then.
 */
#include "content/render/Image.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <fstream>

namespace {

// Tabulated over the square root, which leaves enough steps among the dark values.
std::uint8_t ToScreen(double linear)
{
    constexpr int STEPS = 1023;
    static const auto TABLE = [] {
        std::array<std::uint8_t, STEPS + 1> table{};
        // Entry i stands for the linear value (i / STEPS) squared, hence 2 / 2.2 and not 1 / 2.2.
        // Linear 0.25 has the root 0.5, reads entry 511 and gives 136.
        for (int i = 0; i <= STEPS; ++i)
            table[i] = std::lround(255 * std::pow(double(i) / STEPS, 2 / 2.2));
        return table;
    }();
    return TABLE[int(std::sqrt(Saturate(linear)) * STEPS)];
}

} // namespace

void Image::Draw(const Image& other, int left, int top)
{
    // Clipped to both pictures, so left and top may be negative.
    for (int y = std::max(top, 0); y < std::min(height, top + other.height); ++y)
        for (int x = std::max(left, 0); x < std::min(width, left + other.width); ++x)
            At(x, y) = other.At(x - left, y - top).Over(At(x, y));
}

std::string Image::ToPng() const
{
    std::vector<std::array<std::uint8_t, 4>> rgba;
    for (const Pixel& pixel : pixels) {
        // PNG wants colour that is not multiplied by alpha. The floor leaves a fully transparent
        // pixel black instead of dividing by zero.
        const Vector color = pixel.color / std::max(pixel.alpha, 1e-6);
        rgba.push_back({ToScreen(color.x), ToScreen(color.y), ToScreen(color.z),
                        std::uint8_t(Saturate(pixel.alpha) * 255 + 0.5)});
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, 0);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    // The buffer was made for the largest possible result; the write has set size to the bytes
    // used.
    bytes.resize(size);
    return bytes;
}

void SaveFile(const std::filesystem::path& path, std::string_view bytes)
{
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out write errors that buffering would hide until the file closes.
    if (!file.write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error("Cannot write " + path.string());
}
