/*
 * Reads vehicle descriptions into models and merges the meshes of their parts on request. Load
 * passes a file to an Assembler line by line, and LoadAll runs one such job per file side by side,
 * then sorts by type because a folder is listed in no set order.
 */
#include "content/kit/Model.h"

#include "content/kit/Assembler.h"

#include <fstream>
#include <future>

Mesh Model::Part::Whole() const
{
    Mesh mesh = fixed;
    mesh.Append(turning);
    return mesh;
}

Model Model::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::invalid_argument("Cannot read " + file.string());
    Assembler assembler;
    int number = 0;
    try {
        for (std::string text; std::getline(stream, text);) {
            // Counted before reading, so faults name lines from 1; a fault in Finish gets the
            // number of the last line.
            ++number;
            assembler.Read(text);
        }
        Model model = assembler.Finish();
        model.name = file.stem();
        return model;
    } catch (const std::logic_error& fault) {
        // Catching std::logic_error also covers the std::out_of_range that std::stod throws for a
        // huge number.
        throw std::invalid_argument(file.string() + ":" + std::to_string(number) + ": " + fault.what());
    }
}

std::vector<Model> Model::LoadAll(const std::filesystem::path& folder)
{
    std::vector<std::future<Model>> jobs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".vehicle")
            jobs.push_back(std::async(std::launch::async, Load, entry.path()));
    std::vector<Model> models;
    for (auto& job : jobs)
        models.push_back(job.get());
    std::ranges::sort(models, {}, &Model::type);
    return models;
}

Mesh Model::Built(double share) const
{
    Mesh mesh;
    // Halves round up: a share of 0.5 of five parts fits three. A share above 1 could run past the
    // end.
    for (int i = 0; i < std::lround(share * double(parts.size())); ++i)
        mesh.Append(parts[i].Whole());
    return mesh;
}

Mesh Model::Fixed() const
{
    Mesh mesh;
    for (const Part& part : parts)
        mesh.Append(part.fixed);
    return mesh;
}

Mesh Model::Turning() const
{
    Mesh mesh;
    for (const Part& part : parts)
        mesh.Append(part.turning);
    return mesh;
}
