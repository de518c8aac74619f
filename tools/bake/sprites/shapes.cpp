/*
 * Turns the words of a statement into the pixels of a shape. build_shape() splits them at the
 * operators and hands each term to a ShapeBuilder, which evaluates it and joins it to the result
 * so far, strictly from left to right. Figures are drawn into stencils that can be added, removed
 * or intersected, while patterns are asked pixel by pixel and can only narrow a shape.
 */
#include "bake/sprites/shapes.h"

#include <fmt/core.h>

namespace ossuvel::bake {
namespace {

bool is_operator(std::string_view word) {
    return word == "+" || word == "-" || word == "&";
}

bool is_term_option(std::string_view key) {
    constexpr std::string_view keys[] = {"w", "w2", "seed", "rough", "angle", "size", "big", "left"};
    return std::ranges::count(keys, key) > 0;
}

void check_count(std::string_view name, std::size_t count, std::size_t least, std::size_t most) {
    if (count >= least && count <= most) return;
    throw std::invalid_argument(fmt::format("{} takes at {} {} values, not {}", name,
                                            count < least ? "least" : "most", count < least ? least : most,
                                            count));
}

class ShapeBuilder {
public:
    ShapeBuilder(const Statement& statement, const ShapeContext& context)
        : statement_(statement), context_(context) {}

    // The term in words [first, end) joins the shape by the operator.
    void add_term(char operation, std::size_t first, std::size_t end) {
        // Catches an operator at the start or end as well as two in a row, as each leaves a term
        // without words.
        if (first == end) throw std::invalid_argument("a shape is missing beside +, - or &");
        const std::string& name = statement_.words[first];
        const ShapeTerm term = read_term(first, end);
        if (const Pattern* pattern = find_pattern(name)) {
            check_count(name, term.values.size(), 0, pattern->most_values);
            cut_by_pattern(operation, pattern->make(term));
        } else if (operation == '+') {
            // Only the first term decides this: starting from `last` or `drawn` gives a piece of
            // something that exists. A pattern anywhere later clears it again.
            if (!started_) shape_.is_new = find_figure(name) != nullptr;
            unite(shape_.pixels, figure(name, term));
        } else {
            const Stencil other = figure(name, term);
            cut(operation, [&](int x, int y) { return other.get(x, y) != 0; });
        }
        started_ = true;
    }

    Shape take() { return std::move(shape_); }

private:
    ShapeTerm read_term(std::size_t first, std::size_t end) const {
        ShapeTerm term{context_.transform};
        for (std::size_t i = first + 1; i < end; ++i)
            term.values.push_back(context_.scope.evaluate(statement_.words[i]));
        for (const Option& option : statement_.options) {
            if (option.words_before > first && option.words_before <= end && is_term_option(option.key)) {
                term.options.emplace_back(option.key, context_.scope.number(option.value));
            }
        }
        return term;
    }

    // Takes the term by value because the mirrored copy changes its transform. `last` and `drawn`
    // are finished pixels, so they are returned before values and `mirror` are considered.
    Stencil figure(const std::string& name, ShapeTerm term) const {
        if (name == "last") return context_.last;
        if (name == "drawn") return silhouette(context_.drawn);
        const Figure* kind = find_figure(name);
        if (!kind) throw std::invalid_argument(fmt::format("'{}' is not a shape", name));
        check_count(name, term.values.size(), kind->least_values, kind->most_values);
        Stencil pixels = kind->draw(term);
        if (statement_.option("mirror")) {
            // On the right, so the figure is mirrored in its own coordinates before it is placed.
            term.transform = term.transform * Transform::mirror_about(0);
            unite(pixels, kind->draw(term));
        }
        return pixels;
    }

    void cut_by_pattern(char operation, const PatternTest& test) {
        if (started_ && operation == '+') throw std::invalid_argument("a pattern joins a shape by & or -");
        // A pattern as the first term has nothing to cut yet, so it cuts the last shape. Its
        // operator is then '+', which cut() treats like '&'.
        if (!started_) shape_.pixels = context_.last;
        shape_.is_new = false;
        // Pixels are taken back to local coordinates, so the pattern moves and turns with whatever
        // it is drawn on.
        const Transform back = context_.transform.inverse();
        cut(operation, [&](int x, int y) {
            const Point local = back({1.0 * x, 1.0 * y});
            // A transform that flattens everything may have no finite inverse. The sum is not
            // finite if either part is not, and such a point counts as outside without being
            // rounded to an int.
            return std::isfinite(local.x + local.y) && test(nearest(local.x), nearest(local.y));
        });
    }

    void cut(char operation, const PatternTest& inside) {
        // For '-' a pixel stays if it is outside, for the other operators if it is inside.
        shape_.pixels =
            where(shape_.pixels, [&](int x, int y) { return inside(x, y) != (operation == '-'); });
    }

    const Statement& statement_;
    const ShapeContext& context_;
    Shape shape_;
    bool started_ = false;
};

} // namespace

double ShapeTerm::value_or(std::size_t index, double otherwise) const {
    return index < values.size() ? (*this)[index] : otherwise;
}

double ShapeTerm::option(std::string_view key, double otherwise) const {
    // If a term has the same option twice, the first one counts.
    for (const auto& [name, value] : options) {
        if (name == key) return value;
    }
    return otherwise;
}

std::vector<Point> ShapeTerm::points() const {
    if (values.size() % 2 != 0) throw std::invalid_argument("a point lacks its y");
    std::vector<Point> all;
    for (std::size_t i = 0; i < values.size(); i += 2) all.push_back(point(i));
    return all;
}

bool starts_shape(std::string_view word) {
    return word == "last" || word == "drawn" || find_figure(word) || find_pattern(word);
}

Shape build_shape(const Statement& statement, std::size_t first, const ShapeContext& context) {
    const std::vector<std::string>& words = statement.words;
    // The copy of the last shape is not marked as new.
    if (first == words.size()) return {context.last};
    ShapeBuilder builder(statement, context);
    // The first term is added to an empty shape, hence the '+'. There is no precedence: `a - b &
    // c` means (a - b) & c. Only a lone sign is an operator, so -3 remains a value.
    for (char operation = '+';;) {
        std::size_t end = first;
        while (end < words.size() && !is_operator(words[end])) ++end;
        builder.add_term(operation, first, end);
        if (end == words.size()) return builder.take();
        operation = words[end].front();
        first = end + 1;
    }
}

} // namespace ossuvel::bake
