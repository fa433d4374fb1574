#pragma once

#include <string>

// The JPEG with its last scan again and again, each one more pass over every pixel: small on the wire, slow
// to decode.
inline std::string WithLastScanRepeated(const std::string& jpeg, int times)
{
    const std::size_t scan = jpeg.rfind("\xFF\xDA");
    const std::size_t end = jpeg.size() - 2;
    std::string repeated = jpeg.substr(0, end);
    for (int time = 0; time < times; ++time)
        repeated += jpeg.substr(scan, end - scan);
    return repeated + "\xFF\xD9";
}
