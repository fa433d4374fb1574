/*
 * Splits a line at white space into words that own the numbers after them, and answers lookups by
 * name. The constructor does all the parsing and rejects a line without tokens, so a verb exists
 * from then on. Lookups mark the word they find as read, even through a const Line, and
 * RequireAllRead throws on unmarked words, so it belongs after the last lookup.
 */
#include "content/kit/Line.h"

#include <sstream>
#include <stdexcept>

Line::Line(const std::string& text)
{
    std::istringstream stream(text);
    for (std::string token; stream >> token;) {
        if (words.empty() || std::isalpha(static_cast<unsigned char>(token[0]))) {
            // The first token becomes the verb even if it is not alphabetic, and it alone starts
            // out as read.
            words.push_back({token, {}, words.empty()});
        } else if (token[0] == '#') {
            const Vector color = Color(std::stoul(token.substr(1), nullptr, 16));
            words.back().numbers.insert(words.back().numbers.end(), {color.x, color.y, color.z});
        } else {
            words.back().numbers.push_back(std::stod(token));
        }
    }
    if (words.empty())
        throw std::invalid_argument("the line is empty");
}

const Line::Word* Line::Find(const std::string& name) const
{
    // The first match wins, so a repeated word stays unread and RequireAllRead rejects it.
    const auto found = std::ranges::find(words, name, &Word::name);
    if (found == words.end())
        return nullptr;
    found->read = true;
    return &*found;
}

bool Line::Has(const std::string& word) const
{
    return Find(word) != nullptr;
}

const std::vector<double>& Line::Numbers(const std::string& word, std::size_t atLeast) const
{
    const Word* found = Find(word);
    if (!found || found->numbers.size() < atLeast)
        throw std::invalid_argument("'" + word + "' is missing or has too few numbers");
    return found->numbers;
}

std::vector<Vector> Line::Points(const std::string& word) const
{
    const std::vector<double>& numbers = Numbers(word, 3);
    // Four numbers throw here, while six give two points; fewer than three have already failed in
    // Numbers.
    if (numbers.size() % 3 != 0)
        throw std::invalid_argument("'" + word + "' takes its numbers in threes");
    std::vector<Vector> points;
    for (std::size_t i = 0; i < numbers.size(); i += 3)
        points.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    return points;
}

const std::string& Line::Subject() const
{
    if (words.size() < 2)
        throw std::invalid_argument("'" + Verb() + "' needs a name");
    words[1].read = true;
    return words[1].name;
}

void Line::RequireAllRead() const
{
    for (const Word& word : words)
        if (!word.read)
            throw std::invalid_argument("'" + Verb() + "' does not know '" + word.name + "'");
}
