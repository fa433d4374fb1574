/*
 * Tries numbers upward from the caller's counter and returns the first path for which `exists` is
 * false.
 */
#include "app/developer/CaptureFileName.h"

#include <limits>
#include <stdexcept>
#include <string>

std::filesystem::path CaptureFileName::Next(const std::filesystem::path& folder, int& counter,
                                            const Exists& exists)
{
    for (;;) {
        std::filesystem::path file = folder / (std::to_string(counter) + ".png");
        // Tested before the increment, because overflowing a signed int is undefined; the largest
        // number is therefore never given out.
        if (counter == std::numeric_limits<int>::max())
            throw std::out_of_range("The screenshot counter has run out.");
        ++counter;
        if (!exists(file))
            return file;
    }
}
