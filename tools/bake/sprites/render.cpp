/*
 * Draws the frames of a sprite by running its statements, then settles the bounds and mask that
 * the frames share. Each frame gets a new FrameRenderer, so variables, random draws and paint do
 * not carry over. Inside it, run_block() steps through statements, at_line() ties errors to a
 * place, and run() offers a statement to the easel, then to the built-in commands, then to the
 * parts. Scope, current easel, transform and the stack of uses are shared state: a method changes
 * them for a nested block and puts them back afterwards.
 */
#include "bake/sprites/render.h"

#include <fmt/core.h>

#include "bake/sprites/easel.h"
#include "bake/sprites/paint.h"

namespace ossuvel::bake {
namespace {

// These change only the transform, while a key from layer_options makes place() paint on a
// separate layer. read_arguments() passes neither kind on to a part.
constexpr std::string_view placing_options = "rotate scale sx sy flip flipy mirror";
constexpr std::string_view layer_options = "outline shadow alpha tint in on under cast";
constexpr int max_nesting = 200;
constexpr int max_frames = 512;
constexpr int max_repeats = 100'000;

int frame_count(Scope& scope, const Statement& sprite) {
    // Worked out before draw() sets `frame`, `t` and `n`, so the count cannot be built from them.
    const int count = nearest(scope.number_option(sprite, "frames", 1));
    if (count < 1 || count > max_frames) throw std::invalid_argument("frames must be 1 to 512");
    return count;
}

void expect_words(const Statement& statement, std::size_t count, std::string_view usage) {
    if (statement.words.size() != count) throw std::invalid_argument(fmt::format("expected {}", usage));
}

// Runs the statements of one frame: blocks, variables and parts. The easel does the painting.
class FrameRenderer {
public:
    explicit FrameRenderer(const Library& library) : scope_(library) {}

    // Returns how many frames the sprite has.
    int draw(const SpriteSource& source, int frame) {
        const Statement& sprite = *source.definition;
        int count = 0;
        at_line(sprite, [&] {
            count = frame_count(scope_, sprite);
            // The factor 1.0 makes a double, since a std::variant does not take an int for its
            // double: that conversion narrows.
            scope_.set_global("frame", 1.0 * frame);
            scope_.set_global("frames", 1.0 * count);
            // Stays below 1: four frames give 0, 0.25, 0.5 and 0.75, so a looping movement does
            // not show its first position twice.
            scope_.set_global("t", 1.0 * frame / count);
            scope_.set_global("n", 1.0 * source.number);
            bind_defaults(sprite, {});
        });
        // Outside at_line(), because run_block() reports each statement at its own place.
        run_block(sprite.block);
        return count;
    }

    // Moves the picture out, so call it once, after draw().
    Picture take_picture() { return std::move(base_.picture()); }
    const std::optional<Area>& bounds() const { return bounds_; }
    const std::optional<Area>& mask() const { return mask_; }

private:
    using Action = std::function<void()>;

    // Names are looked up from the statement's file, so that is entered first. The file is not put
    // back afterwards: code that evaluates more of its own options after a nested block has to
    // enter its file again, as place() does.
    void at_line(const Statement& statement, const Action& action) {
        scope_.enter_file(statement.file);
        try {
            action();
        } catch (const std::invalid_argument& error) {
            std::string reason = error.what();
            // Names only the innermost use, not the whole chain.
            if (!calls_.empty()) reason += fmt::format(" (used at {})", calls_.back()->place());
            throw SourceError(statement, reason);
        }
    }

    void run_block(const std::vector<Statement>& block) {
        const std::size_t locals = scope_.local_count();
        // Starts as true so that an `else` with no `if` or `frame` before it in the block is
        // skipped.
        bool branch_taken = true;
        for (const Statement& statement : block) {
            at_line(statement, [&] {
                // Counts the statements running inside one another, which also limits how deep the
                // C++ calls go. The count drops again only when a statement finishes normally; an
                // exception ends the drawing.
                if (nesting_++ == max_nesting) throw std::invalid_argument("a part uses itself without end");
                if (statement.command == "if" || statement.command == "frame") {
                    branch_taken = branch(statement);
                } else if (statement.command == "else") {
                    // Once one branch has run, the value stays true and later `else` lines are
                    // skipped without evaluating their conditions. For false, true, true only the
                    // second block runs.
                    branch_taken = branch_taken || branch(statement);
                } else {
                    run(statement);
                }
                --nesting_;
            });
        }
        // A `let` ends with its block, while a `set` outlives it.
        scope_.forget_to(locals);
    }

    void run(const Statement& statement) {
        using Command = void (FrameRenderer::*)(const Statement&);
        static const std::map<std::string_view, Command> commands = {
            {"let", &FrameRenderer::assign},    {"set", &FrameRenderer::assign},
            {"seed", &FrameRenderer::seed},     {"repeat", &FrameRenderer::repeat},
            {"at", &FrameRenderer::group},      {"group", &FrameRenderer::group},
            {"mirror", &FrameRenderer::mirror}, {"clip", &FrameRenderer::clip},
            {"inner", &FrameRenderer::inner},   {"bounds", &FrameRenderer::measure},
            {"mask", &FrameRenderer::measure},
        };
        // The easel has the first say, so a command it paints wins over a part of the same name.
        // Whatever neither it nor the table knows is taken as the name of a part or sprite.
        if (easel_->paint(statement, transform_)) return;
        const auto found = commands.find(statement.command);
        (this->*(found == commands.end() ? &FrameRenderer::call : found->second))(statement);
    }

    // Runs the block before returning, and the result tells run_block() whether a following `else`
    // is still open.
    bool branch(const Statement& statement) {
        check_options(statement, "");
        const bool holds = statement.command == "frame" ? lists_frame(statement) : condition(statement);
        if (holds) run_block(statement.block);
        return holds;
    }

    // Spaces are free in a condition. `else` may have none, or go on with `if`.
    bool condition(const Statement& statement) {
        std::string text;
        // Words are joined again with spaces: `else if x < 3` becomes "x < 3 ", and a bare `else`
        // leaves an empty text, which holds.
        for (const std::string& word : statement.words) text += word == "if" ? "" : word + ' ';
        return (text.empty() && statement.command == "else") || scope_.number(text) != 0;
    }

    bool lists_frame(const Statement& statement) {
        // The variable can be set to a fraction; 2.7 counts as frame 2.
        const double frame = std::floor(scope_.number("frame"));
        // Both ends of a range belong to it: `frame 2 4..6` holds for frames 2, 4, 5 and 6.
        // Without dots, substr() takes the whole word.
        return std::ranges::any_of(statement.words, [&](std::string_view word) {
            const std::size_t dots = word.find("..");
            const double first = scope_.number(word.substr(0, dots));
            return frame >= first &&
                   frame <= (dots == word.npos ? first : scope_.number(word.substr(dots + 2)));
        });
    }

    void assign(const Statement& statement) {
        expect_words(statement, 0, "NAME=VALUE, with brackets round a value that has spaces");
        // Options are taken in order, so a later value can use an earlier name. `set` adds a
        // global even where a local has that name, and the local goes on hiding it until it is
        // forgotten.
        for (const Option& option : statement.options) {
            (scope_.*(statement.command == "let" ? &Scope::add_local : &Scope::set_global))(
                option.key, scope_.evaluate(option.value));
        }
    }

    void seed(const Statement& statement) {
        expect_words(statement, 1, "seed NUMBER");
        scope_.seed(nearest(scope_.number(statement.words.front())));
    }

    void repeat(const Statement& statement) {
        check_options(statement, "as");
        expect_words(statement, 1, "repeat COUNT [as=NAME]");
        // Evaluated once, before the first round, so the block cannot change it. Zero or less runs
        // nothing.
        const int count = nearest(scope_.number(statement.words.front()));
        if (count > max_repeats) throw std::invalid_argument("too many repeats");
        const Option* name = statement.option("as");
        const std::size_t locals = scope_.local_count();
        for (int i = 0; i < count; ++i) {
            // The scope keeps the name as a view, so it has to point into the statement or a
            // literal, not into a temporary string.
            scope_.add_local(name ? std::string_view(name->value) : "i", 1.0 * i);
            run_block(statement.block);
            // Drops this round's counter, or the locals would grow by one each round. It also
            // uncovers the `i` of a repeat further out.
            scope_.forget_to(locals);
        }
    }

    void group(const Statement& statement) {
        check_options(statement, fmt::format("{} {}", placing_options, layer_options));
        place(statement, [&] { run_block(statement.block); });
    }

    // Runs the block twice, the mirrored copy first, so the plain one lies on top where they
    // overlap. A `set` in the block therefore takes effect twice.
    void mirror(const Statement& statement) {
        const double axis = statement.words.empty() ? 0 : scope_.number(statement.words.front());
        transformed(Transform::mirror_about(axis), [&] { run_block(statement.block); });
        run_block(statement.block);
    }

    void clip(const Statement& statement) {
        const Stencil window = easel_->shape_of(statement, transform_);
        // Has to be a copy: the block paints on the same picture, and pixels outside the window
        // are then restored from here. Where the picture has grown since, the copy reads as blank,
        // which removes the new paint.
        const Picture before = easel_->picture();
        run_block(statement.block);
        Picture& after = easel_->picture();
        after.area().each([&](int x, int y) {
            if (!window.get(x, y)) after.at(x, y) = before.get(x, y);
        });
    }

    // The lines indented under the use of the part that is running.
    void inner(const Statement&) {
        // There is no use to take lines from outside a part, so the statement does nothing.
        if (calls_.empty()) return;
        const Statement* use = calls_.back();
        // While the caller's lines run, the part does not count as running: an `inner` among them
        // means the next use outward, and errors name that one too. The part's locals are still in
        // scope for these lines.
        calls_.pop_back();
        run_block(use->block);
        calls_.push_back(use);
    }

    void measure(const Statement& statement) {
        expect_words(statement, 4, "LEFT TOP RIGHT BOTTOM");
        const auto side = [&](std::size_t index) { return nearest(scope_.number(statement.words[index])); };
        // RIGHT and BOTTOM name the last pixels inside, and the area ends one past them: `bounds 0
        // 0 15 15` is 16 pixels wide. The transform is not applied. Within a frame the last such
        // statement counts.
        const Area area{side(0), side(1), side(2) + 1, side(3) + 1};
        if (area.empty()) throw std::invalid_argument("the rectangle is empty");
        if (borrowed_sprites_ == 0) (statement.command == "mask" ? mask_ : bounds_) = area;
    }

    // A variable that holds a part comes first, which lets an argument swap one part for another.
    // Ramps and constants share the same definitions but cannot be run.
    PartName callee(const Statement& statement) {
        const Value* variable = scope_.variable(statement.command);
        if (variable && std::holds_alternative<PartName>(*variable)) return std::get<PartName>(*variable);
        const Statement* found = scope_.definition(statement.command);
        if (!found || found->command == "ramp" || found->command == "const") {
            throw std::invalid_argument(fmt::format("'{}' is no command, part or sprite", statement.command));
        }
        // A variable of another kind may hide the name. look_up() would return that variable, so
        // the definition is used directly, with number 0.
        return variable ? PartName{found} : std::get<PartName>(scope_.look_up(statement.command));
    }

    void call(const Statement& statement) {
        const PartName part = callee(statement);
        const Statement& definition = *part.definition;
        // Evaluated before any local of the part exists, so names in the arguments mean what they
        // mean to the caller. It happens once, so both halves of a mirrored part get the same
        // values.
        const auto arguments = read_arguments(statement, definition);
        const int borrowed = definition.command == "sprite" ? 1 : 0;
        place(statement, [&] {
            const std::size_t locals = scope_.local_count();
            if (definition.option("each")) scope_.add_local("n", 1.0 * part.number);
            for (const auto& [name, value] : arguments) scope_.add_local(name, value);
            // Pushed before the defaults are bound, so that an error in one of them also names
            // this use.
            calls_.push_back(&statement);
            borrowed_sprites_ += borrowed;
            // Comes after the arguments so that a default can refer to them, and runs in the file
            // of the definition, where the names in the default belong.
            at_line(definition, [&] { bind_defaults(definition, statement); });
            run_block(definition.block);
            borrowed_sprites_ -= borrowed;
            calls_.pop_back();
            scope_.forget_to(locals);
        });
    }

    // An argument is a parameter of the part, or else overrides a variable or ramp while the part runs.
    std::vector<std::pair<std::string_view, Value>> read_arguments(const Statement& use,
                                                                   const Statement& definition) {
        std::vector<std::pair<std::string_view, Value>> arguments;
        for (const auto& [key, value, position] : use.options) {
            const bool placing = is_listed(key, placing_options) || is_listed(key, layer_options);
            if (placing && definition.option(key))
                throw SourceError(definition, fmt::format("'{}' cannot be a parameter", key));
            if (placing) continue;
            // The key may also name something the part merely uses, such as a ramp; a name that is
            // known nowhere is treated as a mistake.
            if (!definition.option(key) && !scope_.variable(key) && !scope_.definition(key)) {
                throw std::invalid_argument(fmt::format("{} has no parameter '{}'", use.command, key));
            }
            arguments.emplace_back(key, scope_.evaluate(value));
        }
        return arguments;
    }

    // Skips parameters that the use gives, since call() has already bound them. `frames` and
    // `each` are settings of a sprite and do not become variables, though another part may have
    // parameters of those names.
    void bind_defaults(const Statement& definition, const Statement& use) {
        for (const Option& parameter : definition.options) {
            if (use.option(parameter.key) ||
                (definition.command == "sprite" && is_listed(parameter.key, "frames each")))
                continue;
            scope_.add_local(parameter.key, scope_.evaluate(parameter.value));
        }
    }

    Transform placement(const Statement& statement) {
        Point offset;
        if (!statement.words.empty()) {
            expect_words(statement, 2, "X Y, then only options");
            offset = {scope_.number(statement.words[0]), scope_.number(statement.words[1])};
        }
        const auto option = [&](std::string_view key, double otherwise) {
            return scope_.number_option(statement, key, otherwise);
        };
        const double scale = option("scale", 1);
        const double angle = option("rotate", 0);
        const Point across = heading(angle);
        // The first two points are where one step across and one step down lead; the second is the
        // first given a quarter turn. With scale=2 sx=3 flip=1 the step across is multiplied by 2
        // * 3 * -1 = -6 and the one down by 2. The offset is not scaled.
        return {across * (scale * option("sx", 1) * (option("flip", 0) != 0 ? -1 : 1)),
                Point{-across.y, across.x} * (scale * option("sy", 1) * (option("flipy", 0) != 0 ? -1 : 1)),
                offset};
    }

    // Draws straight on the current easel unless the statement is a group or has a layer option.
    // Otherwise everything goes on an easel of its own first, so that the options treat the result
    // as one picture and not stroke by stroke.
    void place(const Statement& statement, const Action& draw) {
        const Transform local = placement(statement);
        const Action draw_placed = [&] {
            // The mirror stands to the left of the placement, so it acts after the part has been
            // moved, about the axis of the surrounding coordinates. The plain copy comes second
            // and lies on top.
            if (statement.option("mirror")) transformed(Transform::mirror_about(0) * local, draw);
            transformed(local, draw);
        };
        const bool layered =
            statement.command == "group" || std::ranges::any_of(statement.options, [](const Option& option) {
                return is_listed(option.key, layer_options);
            });
        if (!layered) return draw_placed();
        Easel layer(scope_);
        // Nested statements paint through this pointer. It must be put back before the layer goes
        // out of scope.
        Easel* below = std::exchange(easel_, &layer);
        draw_placed();
        easel_ = below;
        // The nested statements have moved the scope to their own files, and the layer options
        // still to be evaluated belong to this one.
        scope_.enter_file(statement.file);
        easel_->apply(statement, finish_layer(statement, std::move(layer.picture())));
    }

    // The order matters: the tint comes before the outline, which thus keeps its own colour; the
    // shadow is cut from the outlined silhouette; the alpha comes last and fades all of them
    // together.
    Picture finish_layer(const Statement& statement, Picture layer) {
        if (const Option* tint = statement.option("tint")) {
            const Colour wash = scope_.colour(tint->value);
            layer.each([&](int x, int y) {
                Colour& pixel = layer.at(x, y);
                // Blends on an opaque version of the pixel and then fades it by the old alpha, so
                // a tint changes the colour of a half-transparent pixel without making it more
                // solid.
                pixel = over(wash, {pixel.ramp, pixel.step, 1}).faded(pixel.alpha);
            });
        }
        if (const Option* outline = statement.option("outline"))
            add_outline(layer, scope_.colour(outline->value));
        if (const Option* shadow = statement.option("shadow")) {
            paint_under(layer, flat(silhouette(layer), scope_.colour(shadow->value)), -1, 1);
        }
        const double alpha = scope_.number_option(statement, "alpha", 1);
        layer.each([&](int x, int y) { layer.at(x, y) = layer.get(x, y).faded(alpha); });
        return layer;
    }

    void transformed(const Transform& local, const Action& draw) {
        // The local transform goes on the right, so nested coordinates pass through it first and
        // then through the outer ones.
        const Transform outer = std::exchange(transform_, transform_ * local);
        draw();
        transform_ = outer;
    }

    Scope scope_;
    Easel base_{scope_};
    // Points at a member of this object, so a copied or moved renderer would still paint on the
    // old one.
    Easel* easel_ = &base_;
    Transform transform_;
    // The uses of parts now running, innermost last. Errors and `inner` read the top one.
    std::vector<const Statement*> calls_;
    int nesting_ = 0;
    int borrowed_sprites_ = 0; // a sprite used as a part lends its pixels, not its bounds or mask
    std::optional<Area> bounds_;
    std::optional<Area> mask_;
};

} // namespace

// Draws the frames in order and merges what they report. The first frame that states bounds or a
// mask decides it for the sprite.
Sprite render_sprite(const Library& library, const SpriteSource& source) {
    Sprite sprite;
    std::optional<Area> bounds;
    std::optional<Area> mask;
    Area used;
    // The count is known only once a frame has been drawn, so it starts at 1 to let the first one
    // run.
    for (int frame = 0, count = 1; frame < count; ++frame) {
        FrameRenderer renderer(library);
        count = renderer.draw(source, frame);
        if (!bounds) bounds = renderer.bounds();
        if (!mask) mask = renderer.mask();
        Picture& picture = sprite.frames.emplace_back(renderer.take_picture());
        picture.each([&](int x, int y) {
            // Blanked in the picture itself, so that paint outside the bounds does not enlarge the
            // used area, from which the mask may be taken.
            if (bounds && !bounds->contains(x, y)) picture.at(x, y) = {};
        });
        used = used.joined(picture.used_area());
    }
    sprite.bounds = bounds.value_or(used);
    // Stated bounds are not empty, as measure() refuses such a rectangle, so this means no bounds
    // and no paint in any frame.
    if (sprite.bounds.empty()) throw SourceError(*source.definition, "the sprite draws nothing");
    // Without a stated mask, the painted area of all frames together serves, or the bounds if
    // nothing was painted.
    sprite.mask = mask.value_or(used.empty() ? sprite.bounds : used);
    return sprite;
}

} // namespace ossuvel::bake
