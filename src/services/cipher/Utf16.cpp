/*
 * Converts between UTF-8 and UTF-16 bytes, one code point at a time. Encode takes points off the
 * front of its text and splits those beyond 16 bits into surrogate pairs; Decode reads units of
 * two bytes, joins the pairs and writes UTF-8. Malformed input does not throw: a replacement
 * character takes its place and reading goes on.
 */
#include "services/cipher/Utf16.h"

#include <bit>

namespace Utf16 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_HIGH = 0xD800;
constexpr char32_t FIRST_LOW = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;

bool IsSurrogate(char32_t unit)
{
    return unit >= FIRST_HIGH && unit < 0xE000;
}

char32_t TakeUtf8(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one bit marks a continuation byte without its lead, and more than four mark
    // no lead at all.
    if (length == 1 || length > 4)
        return REPLACEMENT;
    // Keeps the lead's payload bits: 0xE2 has three leading ones, so the mask is 0x0F and 2
    // remains.
    char32_t point = lead & (0x7Fu >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that does not fit stays in the text and is read as the next lead, so C3 41
        // gives a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        point = point << 6 | char32_t(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return IsSurrogate(point) || point > 0x10FFFF ? REPLACEMENT : point;
}

void AppendUtf8(std::string& text, char32_t point)
{
    constexpr char32_t LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead. U+20AC passes two of the bounds, so its lead is 0xE0 | 2
    // and two bytes follow.
    int following = (point >= 0x80) + (point >= 0x800) + (point >= FIRST_PAIRED);
    text += static_cast<char>(LEADS[following] | point >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
}

void AppendUnit(std::string& bytes, char32_t unit)
{
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

char32_t UnitAt(std::string_view bytes, std::size_t index)
{
    // Covers an odd last byte and Decode's look past the end. The replacement is no surrogate, so
    // a high one at the very end finds no partner.
    if (index + 1 >= bytes.size())
        return REPLACEMENT;
    return static_cast<unsigned char>(bytes[index]) | char32_t(static_cast<unsigned char>(bytes[index + 1]))
                                                          << 8;
}

} // namespace

std::string Encode(std::string_view utf8)
{
    std::string bytes;
    while (!utf8.empty()) {
        if (const char32_t point = TakeUtf8(utf8); point < FIRST_PAIRED) {
            AppendUnit(bytes, point);
        } else {
            // U+1F600 leaves 0xF600, whose upper bits give D83D; its lower ten bits give DE00.
            AppendUnit(bytes, FIRST_HIGH + ((point - FIRST_PAIRED) >> 10));
            AppendUnit(bytes, FIRST_LOW + (point & 0x3FF));
        }
    }
    return bytes;
}

std::string Decode(std::string_view bytes)
{
    std::string text;
    for (std::size_t index = 0; index < bytes.size(); index += 2) {
        const char32_t unit = UnitAt(bytes, index);
        const char32_t next = UnitAt(bytes, index + 2);
        if (!IsSurrogate(unit)) {
            AppendUtf8(text, unit);
        } else if (unit < FIRST_LOW && next >= FIRST_LOW && IsSurrogate(next)) {
            AppendUtf8(text, FIRST_PAIRED + ((unit - FIRST_HIGH) << 10) + (next - FIRST_LOW));
            index += 2;
        } else {
            // A lone surrogate uses up only its own two bytes, so the unit after it is still read.
            AppendUtf8(text, REPLACEMENT);
        }
    }
    return text;
}

} // namespace Utf16
