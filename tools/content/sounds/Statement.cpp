#include "content/sounds/Statement.h"

#include <sstream>
#include <stdexcept>

Statement::Statement(const std::string& line)
{
    std::istringstream stream(line);
    for (std::string word; stream >> word && !word.starts_with('#');) {
        if (const auto equals = word.find('='); equals != std::string::npos)
            options[word.substr(0, equals)] = std::stod(word.substr(equals + 1));
        else
            words.push_back(word);
    }
}

std::string Statement::TakeWord()
{
    if (!HasWords())
        throw std::invalid_argument("a word is missing");
    return words[next++];
}

std::vector<std::string> Statement::TakeWords()
{
    std::vector<std::string> rest;
    while (HasWords())
        rest.push_back(TakeWord());
    return rest;
}

double Statement::TakeOption(const std::string& name, double otherwise)
{
    const auto option = options.extract(name);
    return option ? option.mapped() : otherwise;
}

void Statement::RequireAllTaken() const
{
    if (HasWords())
        throw std::invalid_argument("unexpected word " + words[next]);
    if (!options.empty())
        throw std::invalid_argument("unknown option " + options.begin()->first);
}
