/*
 * Turns painting statements into changes to one picture. `paint` finds the command, checks its
 * options and stores the transform; the command then reads its colours and shape, makes a separate
 * sheet of paint and hands it to `apply`, which masks it and lays it down. Erasing and relighting
 * change the picture directly. The picture and the inside of the last body shape carry over
 * between statements, so the order of statements matters: `in` refers to what was painted before.
 */
#include "bake/sprites/easel.h"

#include <fmt/core.h>

#include "bake/sprites/paint.h"

namespace ossuvel::bake {
namespace {

constexpr std::string_view shape_options = "w w2 seed rough angle size big left mirror in on under cast";
constexpr int max_bands = 64;

} // namespace

bool is_listed(std::string_view key, std::string_view list) {
    while (!list.empty()) {
        // Whole words are compared, so "w" does not match "w2". The last word has no space after
        // it, and the `min` below stops the removal from running past the end.
        const std::string_view word = list.substr(0, list.find(' '));
        if (word == key) return true;
        list.remove_prefix(std::min(list.size(), word.size() + 1));
    }
    return false;
}

void check_options(const Statement& statement, std::string_view allowed) {
    for (const Option& option : statement.options) {
        if (is_listed(option.key, allowed)) continue;
        throw std::invalid_argument(fmt::format("{} has no option '{}'", statement.command, option.key));
    }
}

bool Easel::paint(const Statement& statement, const Transform& transform) {
    struct Command {
        std::string_view name;
        void (Easel::*run)(const Statement&);
        std::string_view options;
    };
    static constexpr Command commands[] = {
        {"shade", &Easel::shade, "round grainy bare band light edge"},
        {"fill", &Easel::fill, "edge"},
        {"gradient", &Easel::gradient, "radial steps edge"},
        {"glow", &Easel::glow, "steps"},
        {"erase", &Easel::erase, ""},
        {"darken", &Easel::darken, "by"},
        {"lighten", &Easel::lighten, "by"},
        {"grid", &Easel::grid, ""},
    };
    const Command* command = std::ranges::find(commands, statement.command, &Command::name);
    if (command == std::end(commands)) return false;
    if (!statement.block.empty()) throw SourceError(statement.block.front(), "this line is indented too far");
    // A grid's options are its legend, keyed by whatever marks the rows use, so no fixed list can
    // check them.
    if (command->name != "grid")
        check_options(statement, fmt::format("{} {}", shape_options, command->options));
    // This must be set before the command runs, since shapes, gradients, glows and grids all read
    // it from the member.
    transform_ = transform;
    (this->*command->run)(statement);
    return true;
}

Stencil Easel::shape_of(const Statement& statement, const Transform& transform) {
    check_options(statement, shape_options);
    transform_ = transform;
    return region(statement);
}

void Easel::shade(const Statement& statement) {
    // `grainy` also switches on `round`. `band` is written only when given, which leaves the
    // default of `Shading` in force otherwise.
    Shading shading{.colour = leading_colours(statement, 1, 1).front(),
                    .outlined = !statement.option("bare"),
                    .round = statement.option("round") || statement.option("grainy"),
                    .grainy = statement.option("grainy") != nullptr,
                    .light = nearest(scope_.number_option(statement, "light", 1)),
                    .edge = colour_option(statement, "edge")};
    if (const Option* band = statement.option("band")) shading.band = nearest(scope_.number(band->value));
    const Shape shape = read_shape(statement, 1);
    commit(statement, shape, shaded(shape.pixels, shading), shading.outlined);
}

void Easel::fill(const Statement& statement) {
    const Colour colour = leading_colours(statement, 1, 1).front();
    const std::optional<Colour> edge = colour_option(statement, "edge");
    const Shape shape = read_shape(statement, 1);
    // With an edge, the whole shape is first laid in the edge colour and its interior then painted
    // over, which leaves the rim.
    Picture paint = flat(shape.pixels, edge.value_or(colour));
    if (edge) interior(shape.pixels).each([&](int x, int y) { paint.at(x, y) = colour; });
    commit(statement, shape, std::move(paint), edge.has_value());
}

void Easel::gradient(const Statement& statement) {
    const std::vector<Colour> stops = leading_colours(statement, 2, max_bands);
    Gradient gradient{
        .stops = stops,
        .steps = std::clamp(nearest(scope_.number_option(statement, "steps", 3)), 1, max_bands)};
    if (!statement.option("radial")) {
        // The heading is turned with the transform, so the bands keep their direction relative to
        // a rotated shape. A radial gradient leaves the direction unset.
        gradient.direction = transform_.turn(heading(scope_.number_option(statement, "angle", 270)));
    }
    const std::optional<Colour> edge = colour_option(statement, "edge");
    const Shape shape = read_shape(statement, stops.size());
    // The bands are spread over the interior alone when there is an edge, so that the rim does not
    // use up part of the first or last band.
    Picture paint = graded(edge ? interior(shape.pixels) : shape.pixels, gradient);
    if (edge) {
        const Stencil body = interior(shape.pixels);
        paint_over(paint, flat(where(shape.pixels, [&](int x, int y) { return !body.get(x, y); }), *edge));
    }
    commit(statement, shape, std::move(paint), edge.has_value());
}

void Easel::glow(const Statement& statement) {
    const std::vector<std::string>& words = statement.words;
    // The ellipse is drawn without going through `build_shape`, so this check ensures the three or
    // four values it needs. A glow also skips `commit` and leaves `last_` as it was.
    if (words.size() != 4 && words.size() != 5)
        throw std::invalid_argument("expected glow COLOUR X Y RX [RY]");
    const Colour colour = scope_.colour(words.front());
    ShapeTerm term{transform_};
    for (const std::string& word : std::span(words).subspan(1)) term.values.push_back(scope_.evaluate(word));
    const Colour stops[] = {colour, colour.faded(0.35), colour.faded(0)};
    const int steps = std::clamp(nearest(scope_.number_option(statement, "steps", 3)), 1, max_bands);
    apply(statement, graded(find_figure("ellipse")->draw(term), {.stops = stops, .steps = steps}));
}

void Easel::erase(const Statement& statement) {
    region(statement).each([&](int x, int y) {
        // Places that show nothing are only read, so erasing beyond the drawing writes no pixels
        // there.
        if (picture_.get(x, y).visible()) picture_.at(x, y) = {};
    });
}

void Easel::change_light(const Statement& statement, double direction) {
    relight(picture_, region(statement), direction * scope_.number_option(statement, "by", 1));
}

void Easel::grid(const Statement& statement) {
    if (statement.words.size() != 2 && statement.words.size() != 3)
        throw std::invalid_argument("expected grid X Y [RAMP]");
    const Point corner{scope_.number(statement.words[0]), scope_.number(statement.words[1])};
    Plane<std::uint8_t> marks;
    // These marks have a clear colour from the start and are therefore never looked up among the
    // options. '-' and '+' lay no paint; they only change the light of what lies beneath.
    std::map<char, Colour> legend{{'\0', {}}, {'.', {}}, {'-', {}}, {'+', {}}};
    for (int y = 0; const std::string& row : statement.rows) {
        for (int x = 0; const char mark : row) {
            if (!legend.contains(mark)) legend[mark] = grid_colour(statement, mark);
            marks.at(x++, y) = mark == '.' ? 0 : static_cast<std::uint8_t>(mark);
        }
        ++y;
    }
    Picture paint;
    Stencil darker;
    Stencil lighter;
    const Point size{1.0 * marks.used_area().right, 1.0 * marks.used_area().bottom};
    const auto stamp = [&](int x, int y, Point local) {
        // X Y is the centre of the first cell, which is why sampling starts half a unit before it.
        // With X at 4, a local x of 4.3 falls in column 0 and 5.2 in column 1.
        const auto mark =
            static_cast<char>(marks.get(nearest(local.x - corner.x), nearest(local.y - corner.y)));
        if (mark == '-' || mark == '+') (mark == '-' ? darker : lighter).at(x, y) = 1;
        if (legend[mark].visible()) paint.at(x, y) = legend[mark];
    };
    const Point from = corner - Point{0.5, 0.5};
    transform_.sample(from, from + size, stamp);
    // The mirrored pass writes to the same sheet, so where the halves overlap its visible marks
    // win.
    if (statement.option("mirror"))
        (transform_ * Transform::mirror_about(0)).sample(from, from + size, stamp);
    // The light is changed before the grid's own paint goes on, so that only the older pixels are
    // affected.
    relight(picture_, darker, -1);
    relight(picture_, lighter, 1);
    apply(statement, std::move(paint));
}

Colour Easel::grid_colour(const Statement& statement, char mark) {
    if (const auto given = colour_option(statement, std::string_view(&mark, 1))) return *given;
    if (mark >= '0' && mark <= '5' && statement.words.size() == 3) {
        // Digits count from the outline: for a colour at the base step, '2' is the colour itself,
        // '0' its outline and '5' is three steps up, at white.
        return scope_.colour(statement.words[2]).shifted(mark - '0' - Colour::base_step);
    }
    if (mark == 'k') return parse_hex_colour("120d1a");
    if (mark == 'w') return parse_hex_colour("ffffff");
    throw std::invalid_argument(fmt::format("the grid's legend has no '{}'", mark));
}

std::vector<Colour> Easel::leading_colours(const Statement& statement, std::size_t least, std::size_t most) {
    std::vector<Colour> colours;
    for (const std::string& word : statement.words) {
        // The first `least` words are taken as colours even if they could start a shape. After
        // that, a word that starts a shape ends the list, so a gradient can have any number of
        // stops from two to `max_bands`.
        if (colours.size() == most || (colours.size() >= least && starts_shape(word))) break;
        colours.push_back(scope_.colour(word));
    }
    if (colours.size() < least) throw std::invalid_argument(statement.command + " lacks a colour");
    return colours;
}

Shape Easel::read_shape(const Statement& statement, std::size_t first) {
    return build_shape(statement, first, {scope_, transform_, last_, picture_});
}

Stencil Easel::region(const Statement& statement) {
    const Stencil pixels = read_shape(statement, 0).pixels;
    return statement.option("in") ? where(pixels, [&](int x, int y) { return last_.get(x, y); }) : pixels;
}

std::optional<Colour> Easel::colour_option(const Statement& statement, std::string_view key) {
    const Option* option = statement.option(key);
    return option ? std::optional(scope_.colour(option->value)) : std::nullopt;
}

void Easel::commit(const Statement& statement, const Shape& shape, Picture paint, bool outlined) {
    apply(statement, std::move(paint));
    // Details painted with `in` or `on` do not become the new body, so several in a row can refer
    // to the same one. For an outlined body only the interior is kept, and later `in` paint spares
    // the outline.
    if (shape.is_new && !statement.option("in") && !statement.option("on")) {
        last_ = outlined ? interior(shape.pixels) : shape.pixels;
    }
}

void Easel::apply(const Statement& statement, Picture paint) {
    const bool inside_last = statement.option("in") != nullptr;
    const bool on_drawn = statement.option("on") != nullptr;
    // Paint is masked before the shadow is cast, so that the shadow follows only what remains. The
    // shadow goes onto the picture before the paint does, or it would darken the paint itself.
    paint.each([&](int x, int y) {
        if ((inside_last && !last_.get(x, y)) || (on_drawn && !picture_.get(x, y).visible()))
            paint.at(x, y) = {};
    });
    if (const Option* cast = statement.option("cast"))
        cast_shadow(picture_, silhouette(paint), nearest(scope_.number(cast->value)));
    picture_.reserve(paint.area());
    (statement.option("under") ? paint_under : paint_over)(picture_, paint, 0, 0);
}

} // namespace ossuvel::bake
