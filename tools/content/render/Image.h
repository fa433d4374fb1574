#pragma once

#include "content/render/Vector.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct Image {
    struct Pixel {
        Vector color; // Linear, and multiplied by alpha.
        double alpha = 0;

        Pixel Over(const Pixel& below) const
        {
            return {color + below.color * (1 - alpha), alpha + below.alpha * (1 - alpha)};
        }
    };

    int width, height;
    std::vector<Pixel> pixels;

    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    void Draw(const Image& other, int left, int top);
    std::string ToPng() const;
};

// Makes the file's folder too. Throws std::runtime_error if the file cannot be written.
void SaveFile(const std::filesystem::path& path, std::string_view bytes);
