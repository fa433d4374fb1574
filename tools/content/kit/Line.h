#pragma once

#include "content/render/Vector.h"

#include <string>
#include <vector>

// One line of a description: a verb, then words that each own the numbers after them, as in
// `engine at 0 .5 -2 size .9 .8 1.3 both`. Numbers straight after the verb belong to the verb, and a colour
// such as #80492b counts as three numbers. Faults are thrown as std::invalid_argument.
class Line {
public:
    explicit Line(const std::string& text);

    const std::string& Verb() const { return words.front().name; }

    bool Has(const std::string& word) const;
    // A word's numbers, of which there must be at least so many.
    const std::vector<double>& Numbers(const std::string& word, std::size_t atLeast) const;
    double Number(const std::string& word) const { return Numbers(word, 1)[0]; }
    double Number(const std::string& word, double fallback) const
    {
        return Has(word) ? Number(word) : fallback;
    }
    int Count(const std::string& word, int fallback) const { return int(Number(word, fallback)); }
    Vector Point(const std::string& word) const { return Points(word).front(); }
    Vector Point(const std::string& word, Vector fallback) const
    {
        return Has(word) ? Point(word) : fallback;
    }
    std::vector<Vector> Points(const std::string& word) const;
    // The word that follows the verb.
    const std::string& Subject() const;

    // A word that nobody asked for is a slip of the pen.
    void RequireAllRead() const;

private:
    struct Word {
        std::string name;
        std::vector<double> numbers;
        mutable bool read = false;
    };

    const Word* Find(const std::string& name) const;

    std::vector<Word> words;
};
