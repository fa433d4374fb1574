/*
 * Paints one repeating tile from a list of layer lines. A cover turns a point and its noise into a
 * share from 0 to 1; Lay mixes the layer's colour in by that share and adds to a map of heights,
 * which Emboss turns into light and shade. The lines work in turn on the same picture, heights and
 * random source, so adding or moving a line can also change how later ones look.
 */
#include "content/campaign/GroundPainter.h"

#include "content/campaign/Cutout.h"
#include "content/campaign/Noise.h"
#include "engine/chance/Chance.h"

namespace {

constexpr double PIXELS_PER_UNIT = 4.0 / 3;
constexpr int WIDTH = int(TILE_WIDTH * PIXELS_PER_UNIT), HEIGHT = int(TILE_HEIGHT * PIXELS_PER_UNIT);

// Goes smoothly from 0 to 1 as the value passes zero.
double Edge(double value, double softness)
{
    // The softness is the full width of the change and must be above zero: with 12, the result is
    // 0 at -6, 0.5 at 0 and 1 at 6.
    const double share = Saturate(value / softness + 0.5);
    return share * share * (3 - 2 * share);
}

// How much of a layer lies at a point, given in units from the middle of the tile's top and with the layer's
// own noise there.
using Cover = std::function<double(double x, double y, double noise)>;

Cover Paving(const Line& line, Chance& chance)
{
    const double width = line.Numbers("stone", 2)[0], length = line.Numbers("stone", 2)[1];
    // The stones must divide the tile evenly, and the rows be even in number, for the half-stone
    // shift to meet across the seam: 60 by 40 gives 9 columns and 18 rows.
    const int columns = int(TILE_WIDTH / width), rows = int(TILE_HEIGHT / length);
    std::vector<double> wear(std::size_t(columns) * rows);
    for (double& stone : wear)
        stone = chance.Range(0.55f, 1.f);
    return [=](double x, double y, double noise) {
        const int row = int(y / length);
        const double column = (x + TILE_WIDTH / 2) / width + 0.5 * (row % 2);
        const double across = column - std::floor(column), along = y / length - row;
        const double inside =
            std::min(std::min(across, 1 - across) * width, std::min(along, 1 - along) * length);
        return Edge(inside - 1.6 * noise, 1.8) * wear[row * columns + int(column) % columns];
    };
}

Cover CoverOf(const Line& line, Chance& chance)
{
    const std::string& verb = line.Verb();
    const double soft = line.Number("soft", 0.2), rough = line.Number("rough", 0);
    if (verb == "fill")
        return [](double, double, double) { return 1; };
    if (verb == "patches")
        return
            [soft, above = line.Number("above")](double, double, double n) { return Edge(n - above, soft); };
    if (verb == "cracks")
        return [soft](double, double, double n) { return Saturate(1 - std::abs(n - 0.5) / soft); };
    if (verb == "lanes")
        return [=, at = line.Numbers("at", 1), width = line.Number("width")](double x, double, double n) {
            double distance = TILE_WIDTH;
            for (const double middle : at)
                distance = std::min(distance, std::abs(std::abs(x + (n - 0.5) * rough) - middle));
            return Edge(width / 2 - distance, soft);
        };
    if (verb == "waves")
        return [=, count = line.Numbers("count", 2)](double x, double y, double n) {
            // Both counts must be whole numbers, or the waves break at the tile's edges.
            return 0.5 + 0.5 * std::sin(2 * PI *
                                        (x / TILE_WIDTH * count[0] + y / TILE_HEIGHT * count[1] + n * rough));
        };
    if (verb == "paving")
        return Paving(line, chance);
    throw std::invalid_argument("there is no layer '" + verb + "'");
}

class GroundPainter {
public:
    void Lay(const Line& line)
    {
        const std::vector<double> cells =
            line.Has("cells") ? line.Numbers("cells", 2) : std::vector{6.0, 8.0};
        const auto noise =
            Noise(int(cells[0]), int(cells[1]), line.Count("detail", 5), chance).Sample(WIDTH, HEIGHT);
        // Drawn even when the layer does not fade, so that changing `fade` leaves the random
        // numbers of later layers alone.
        const auto fading = Noise(4, 5, 3, chance).Sample(WIDTH, HEIGHT);
        const Cover cover = CoverOf(line, chance);
        const Vector color = line.Point("color");
        const double opacity = line.Number("opacity", 1), lift = line.Number("lift", 0);
        // The default for `beyond` lies so far below zero that its edge is 1 everywhere and the
        // layer covers the full width.
        const double fade = line.Number("fade", 0), beyond = line.Number("beyond", -TILE_WIDTH);
        for (int i = 0; i < WIDTH * HEIGHT; ++i) {
            const int row = i / WIDTH;
            const double x = (i % WIDTH) / PIXELS_PER_UNIT - TILE_WIDTH / 2, y = row / PIXELS_PER_UNIT;
            const double share = cover(x, y, noise[i]) * (1 - fade * Edge(fading[i] - 0.5, 0.35)) *
                                 Edge(std::abs(x) - beyond, 12);
            image.pixels[i] = {Mix(image.pixels[i].color, color, share * opacity), 1};
            // The lift ignores the opacity, so a layer with opacity 0 still shapes the ground for
            // Emboss.
            heights[i] += share * lift;
        }
    }

    // The light falls from the top left on what the layers have lifted.
    void Emboss()
    {
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // Ground that climbs towards the lower right faces the light and brightens. The
                // remainders compare the last row and column with the first, which keeps the seam
                // hidden.
                const double rise =
                    heights[(y + 1) % HEIGHT * WIDTH + (x + 1) % WIDTH] - heights[y * WIDTH + x];
                image.At(x, y).color = image.At(x, y).color * std::clamp(1 + rise, 0.55, 1.4);
            }
        }
    }

    void Strew(const Line& line, const Shapes& shapes)
    {
        const Image piece = Cutout::Flat(shapes.Build(line.Subject()), PIXELS_PER_UNIT).image;
        const auto beyond = float(line.Number("beyond", 0));
        for (int left = line.Count("count", 1); left > 0; --left) {
            const double side = left % 2 ? 1 : -1, offset = chance.Range(beyond, float(TILE_WIDTH / 2));
            const int x = int(WIDTH / 2.0 + side * offset * PIXELS_PER_UNIT) - piece.width / 2;
            const int y = chance.Range(0, HEIGHT);
            // A piece may stick out at the left, right or bottom, but y is never negative, so
            // copies one tile away on both sides and above fill in the opposite edges.
            for (const int across : {-WIDTH, 0, WIDTH})
                for (const int along : {-HEIGHT, 0})
                    image.Draw(piece, x + across, y + along);
        }
    }

    Image image{WIDTH, HEIGHT};

private:
    std::vector<double> heights = std::vector<double>(image.pixels.size());
    Chance chance{7};
};

} // namespace

Image PaintGround(const std::vector<Line>& layers, const Shapes& shapes)
{
    GroundPainter painter;
    for (const Line& layer : layers) {
        if (layer.Verb() == "emboss")
            painter.Emboss();
        else if (layer.Verb() == "strew")
            painter.Strew(layer, shapes);
        else
            painter.Lay(layer);
        // Comes after the painting, since that is what reads the options.
        layer.RequireAllRead();
    }
    return std::move(painter.image);
}
