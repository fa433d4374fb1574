#include "services/cloud/CloudJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace CloudJson {
namespace {

// Also bounds the recursion of DumpInto and LongestMemberPath for parsed documents. The 65th
// container inside one another is refused.
constexpr std::size_t MAX_DEPTH = 64;

// Builds the tree, since the library's own builder does not show a number's digits.
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(Json& root) : root(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_float(double value, const std::string& written) override
    {
        // Counts the digits before an exponent, leading zeros included: 1.5 has 2 and stays a
        // double, while 0.1234567890123456 has 17 and becomes a string. A number with an exponent
        // is always a double. Whole numbers beyond 64 bits arrive here too and, without an
        // exponent, are long enough to be kept as strings.
        const std::string_view mantissa = std::string_view(written).substr(0, written.find_first_of("eE"));
        const auto digits =
            std::ranges::count_if(mantissa, [](char digit) { return digit >= '0' && digit <= '9'; });
        if (digits <= std::numeric_limits<double>::digits10 || mantissa.size() != written.size())
            return Add(value);
        // The reader has put the locale's decimal separator in.
        std::string exact = written;
        std::ranges::replace(exact, ',', '.');
        return Add(std::move(exact));
    }

    bool key(std::string& name) override
    {
        // The reader reports a name before its value, so NextSlot finds it here when the value
        // comes.
        nextKey = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override
    {
        throw std::invalid_argument("The JSON is malformed at byte " + std::to_string(position) + ".");
    }

private:
    Json& NextSlot()
    {
        if (open.empty())
            return root;
        // A list grows by one element, and an object gets the member named last. When a name
        // occurs twice, the later value replaces the earlier one.
        return open.back()->is_array() ? open.back()->emplace_back() : (*open.back())[nextKey];
    }

    bool Add(Json value)
    {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        if (open.size() == MAX_DEPTH)
            throw std::invalid_argument("The JSON is nested too deeply.");
        // The pointer stays valid although lists and objects move their members when they grow: a
        // container gets its next member only after the one opened inside it has been closed.
        open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    Json& root;
    std::vector<Json*> open;
    std::string nextKey;
};

std::string DumpLeaf(const Json& json)
{
    // The bytes go out as they are, without quotes, which turns the digits from FromDecimal into a
    // JSON number.
    if (json.is_binary())
        return {json.get_binary().begin(), json.get_binary().end()};
    // Ill-formed UTF-8 is replaced, where the library's default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An empty margin means the compact form.
void DumpInto(std::string& text, const Json& json, const std::string& margin)
{
    // Empty containers go this way too, since the loop below writes the opening bracket only along
    // with a first member.
    if (!json.is_structured() || json.empty()) {
        text += DumpLeaf(json);
        return;
    }
    // The margin carries its own line break: "\n" at the root, then two more blanks for each
    // level.
    const std::string inner = margin.empty() ? margin : margin + "  ";
    // Holds the opening bracket for the first member and a comma for all later ones.
    char separator = json.is_object() ? '{' : '[';
    for (auto member = json.begin(); member != json.end(); ++member) {
        (text += std::exchange(separator, ',')) += inner;
        if (json.is_object())
            (text += DumpLeaf(member.key())) += margin.empty() ? ":" : ": ";
        DumpInto(text, *member, inner);
    }
    (text += margin) += json.is_object() ? '}' : ']';
}

std::string NumberText(const Json& json)
{
    if (!json.is_string() && !json.is_number() && !json.is_binary())
        throw std::invalid_argument(std::string("Expected a number, not ") + json.type_name() + ".");
    return json.is_string() ? json.get<std::string>() : DumpLeaf(json);
}

template <class Number>
bool ReadWhole(const std::string& text, Number& number)
{
    // The number must fill the whole text, so "12a", " 5" and an empty text fail, as does a value
    // outside the type's range. The locale plays no part.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

Json Parse(std::string_view text)
{
    Json root;
    Builder builder(root);
    // The result can be ignored, because the builder throws on malformed text.
    Json::sax_parse(text, &builder);
    return root;
}

std::string Dump(const Json& json, bool indented)
{
    std::string text;
    DumpInto(text, json, indented ? "\n" : "");
    return text;
}

Json FromDecimal(const Decimal& number)
{
    const std::string digits = number.ToString();
    return Json::binary({digits.begin(), digits.end()});
}

Decimal ToDecimal(const Json& json)
{
    // A double's text may show digits beyond the 15 that it holds, which are noise.
    if (json.is_number_float()) {
        // Turns the overflow into the one exception type that callers of these functions expect.
        try {
            return Decimal(json.get<double>());
        } catch (const std::overflow_error&) {
            throw std::invalid_argument("Expected a decimal number.");
        }
    }
    const std::optional<Decimal> number = Decimal::TryParse(NumberText(json));
    if (!number)
        throw std::invalid_argument("Expected a decimal number.");
    return *number;
}

double ToDouble(const Json& json)
{
    double number = 0;
    // std::from_chars also accepts "inf" and "nan", which are refused here.
    if (!ReadWhole(NumberText(json), number) || !std::isfinite(number))
        throw std::invalid_argument("Expected a number.");
    return number;
}

std::int64_t ToInt64(const Json& json)
{
    if (std::int64_t number = 0; ReadWhole(NumberText(json), number))
        return number;
    // Some services write large whole numbers with an exponent.
    const double number = ToDouble(json);
    // Takes 1e3 as 1000 and 5.0 as 5, but not 2.5. The bound itself is excluded, since 2^63 is one
    // more than the largest std::int64_t and the cast would be undefined.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63)
        throw std::invalid_argument("Expected a whole number.");
    return static_cast<std::int64_t>(number);
}

int ToInt(const Json& json)
{
    const std::int64_t number = ToInt64(json);
    if (!std::in_range<int>(number))
        throw std::invalid_argument("The number is too large.");
    return static_cast<int>(number);
}

const Json& Member(const Json& json, std::string_view key)
{
    // One null shared by all calls, so that the returned reference stays valid when nothing is
    // found. Any other result points into the caller's document and lives only as long as that.
    static const Json MISSING;
    // Lets the key "2" find the third element of a list just as it finds the member "2" of an
    // object. In a value that is neither, find gives end() and the answer is null.
    if (std::size_t index = 0; json.is_array() && ReadWhole(std::string(key), index) && index < json.size())
        return json[index];
    const auto found = json.find(std::string(key));
    return found == json.end() ? MISSING : *found;
}

std::vector<std::pair<std::string, const Json*>> Members(const Json& json)
{
    // The pointers lead into the given document, which must outlive them. Elements of a list get
    // their index as the key.
    std::vector<std::pair<std::string, const Json*>> members;
    if (json.is_structured())
        for (const auto& member : json.items())
            if (!member.value().is_null())
                members.emplace_back(member.key(), &member.value());
    return members;
}

std::vector<const Json*> Elements(const Json& json)
{
    // An object may hold its keys as "10", "9", "2"; sorting by length and then by text gives "2",
    // "9", "10".
    auto members = Members(json);
    // For whole numbers, the shorter text is the smaller number.
    std::ranges::sort(members, {}, [](const auto& member) {
        return std::pair(member.first.size(), std::string_view(member.first));
    });
    std::vector<const Json*> elements;
    for (const auto& member : members)
        elements.push_back(member.second);
    return elements;
}

std::size_t LongestMemberPath(const Json& json)
{
    std::size_t longest = 0;
    if (!json.is_structured())
        return longest;
    std::size_t index = 0;
    for (auto member = json.begin(); member != json.end(); ++member, ++index) {
        // For {"a":{"bc":1}} the inner object gives 1 + 2 and the outer one adds 1 + 1, so the
        // result is 5, the length of "/a/bc".
        const std::size_t name = json.is_array() ? std::to_string(index).size() : member.key().size();
        longest = std::max(longest, 1 + name + LongestMemberPath(*member));
    }
    return longest;
}

} // namespace CloudJson
