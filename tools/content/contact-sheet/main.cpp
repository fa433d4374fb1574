// Draws the vehicles on one picture, for whoever models them.

#include "content/kit/Portraits.h"
#include "content/render/Renderer.h"

#include <iostream>

namespace {

constexpr const char* USAGE =
    R"(Usage: contact-sheet FOLDER OUT.png          every vehicle 25 %, 60 % and 100 % built
       contact-sheet FOLDER OUT.png icons    every part's icon
       contact-sheet FILE OUT.png            one vehicle, large, from several sides)";

Image Backdrop(int width, int height)
{
    Image image(width, height);
    std::ranges::fill(image.pixels, Image::Pixel{Color(0xcfc9b6), 1});
    return image;
}

struct View {
    double share, bearing, elevation;
};

// Every share of one vehicle is drawn at the same size and place.
Image Portrait(const Model& model, const View& view, int width, int height)
{
    const Camera camera = Camera::Orbiting(width, height, view.bearing, view.elevation);
    return Render(model.Built(view.share), camera.Framing(model.Built(), 0.94, 0.45),
                  {.brightness = 1.1, .groundShadow = true});
}

Image Stages(const std::vector<Model>& models)
{
    constexpr int WIDTH = 260, HEIGHT = 168, PER_ROW = 2;
    constexpr double SHARES[] = {0.25, 0.6, 1};
    constexpr int COLUMNS = PER_ROW * std::size(SHARES);
    // Adding PER_ROW - 1 rounds the rows up: 5 models give 6 / 2 = 3 rows, the last one half
    // empty.
    Image sheet = Backdrop(WIDTH * COLUMNS, HEIGHT * (int(models.size() + PER_ROW - 1) / PER_ROW));
    int cell = 0;
    for (const Model& model : models) {
        for (const double share : SHARES) {
            // The cell counts pictures, not models, and a row holds six of them. Cell 7, the third
            // model at 60 %, is in column 1 of row 1 and lands at (260, 168).
            sheet.Draw(Portrait(model, {share, 50, 22}, WIDTH, HEIGHT), cell % COLUMNS * WIDTH,
                       cell / COLUMNS * HEIGHT);
            ++cell;
        }
        std::cout << model.name << ": " << model.Built().triangles.size() << " triangles\n";
    }
    return sheet;
}

// One row for each model and one column for each part, with the width taken from the first model.
// An empty list makes at(0) throw, which main reports.
Image Icons(const std::vector<Model>& models)
{
    Image sheet =
        Backdrop(PART_ICON_SIZE * int(models.at(0).parts.size()), PART_ICON_SIZE * int(models.size()));
    for (int row = 0; row < std::ssize(models); ++row)
        for (int column = 0; column < std::ssize(models[row].parts); ++column)
            sheet.Draw(PartIcon(models[row].parts[column]), column * PART_ICON_SIZE, row * PART_ICON_SIZE);
    return sheet;
}

Image Study(const Model& model)
{
    constexpr int WIDTH = 900, HEIGHT = 520;
    constexpr View VIEWS[] = {{1, 42, 18}, {1, -140, 28}, {1, 90, 2}, {0.46, 55, 32}};
    Image sheet = Backdrop(2 * WIDTH, 2 * HEIGHT);
    for (const Model::Part& part : model.parts)
        std::cout << part.name << ": " << part.Whole().triangles.size() << " triangles\n";
    // The index is split into a column and a row of the two-by-two sheet: view 3, the one partly
    // built, lands at (900, 520).
    for (int i = 0; i < std::ssize(VIEWS); ++i)
        sheet.Draw(Portrait(model, VIEWS[i], WIDTH, HEIGHT), i % 2 * WIDTH, i / 2 * HEIGHT);
    return sheet;
}

Image Draw(const std::filesystem::path& source, bool icons)
{
    // Whatever is not a folder, a path that does not exist included, is loaded as one vehicle, and
    // icons has no effect then.
    if (!std::filesystem::is_directory(source))
        return Study(Model::Load(source));
    return icons ? Icons(Model::LoadAll(source)) : Stages(Model::LoadAll(source));
}

} // namespace

int main(int argc, char** argv)
try {
    // argc is tested first, so argv[3] is read only when given. Another word in that place leaves
    // this false and ends in the usage text.
    const bool icons = argc == 4 && argv[3] == std::string("icons");
    if (argc != 3 && !icons)
        throw std::invalid_argument(USAGE);
    SaveFile(argv[2], Draw(argv[1], icons).ToPng());
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}
