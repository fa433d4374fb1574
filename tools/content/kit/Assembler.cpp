#include "content/kit/Assembler.h"

#include "content/kit/Line.h"
#include "content/kit/Sculptor.h"
#include "content/render/Occlusion.h"

void Assembler::Read(const std::string& text)
{
    if (text.starts_with("part ")) {
        model.parts.push_back({text.substr(5)});
        return;
    }
    const Line line(text);
    if (line.Verb() == "vehicle") {
        model.type = line.Count("vehicle", 0);
        return;
    }
    Model::Part& part = model.parts.back();
    const Material material = line.Has("painted") ? Material{GREEN.color, true} : STEEL;
    Sculptor(line.Has("turning") ? part.turning : part.fixed, material)
        .Box(line.Point("at"), line.Point("size"));
}

Model Assembler::Finish()
{
    std::vector<Mesh*> meshes;
    for (Model::Part& part : model.parts)
        meshes.insert(meshes.end(), {&part.fixed, &part.turning});
    BakeOcclusion(meshes);
    return model;
}
