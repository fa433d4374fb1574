#pragma once

#include <map>
#include <string>
#include <vector>

// One line of a source file: plain words, and numeric options written as name=value.
class Statement {
public:
    explicit Statement(const std::string& line);

    bool HasWords() const { return next < words.size(); }
    std::string TakeWord();
    std::vector<std::string> TakeWords();
    double TakeOption(const std::string& name, double otherwise);

    // Anything that nobody took is a misspelling.
    void RequireAllTaken() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
    std::map<std::string, double> options;
};
