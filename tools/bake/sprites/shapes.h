#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "bake/sprites/plane.h"
#include "bake/sprites/scope.h"

namespace ossuvel::bake {

// One term of a shape, such as `line 0 0 9 4 w=3`, with its words evaluated.
struct ShapeTerm {
    Transform transform;
    std::vector<Value> values;
    std::vector<std::pair<std::string_view, double>> options;

    double operator[](std::size_t index) const { return as_number(values[index]); }
    double value_or(std::size_t index, double otherwise) const;
    double option(std::string_view key, double otherwise) const;
    int seed() const { return nearest(option("seed", 0)); }
    Point point(std::size_t index) const { return {(*this)[index], (*this)[index + 1]}; }
    std::vector<Point> points() const;
};

// A figure has an outline of its own.
struct Figure {
    std::string_view name;
    std::size_t least_values;
    std::size_t most_values;
    Stencil (*draw)(const ShapeTerm&);
};

// A pattern is endless, and only cuts other shapes. It is asked about whole local coordinates.
using PatternTest = std::function<bool(int x, int y)>;
struct Pattern {
    std::string_view name;
    std::size_t most_values;
    PatternTest (*make)(const ShapeTerm&);
};

const Figure* find_figure(std::string_view name);
const Pattern* find_pattern(std::string_view name);

// What a shape may refer to.
struct ShapeContext {
    Scope& scope;
    const Transform& transform;
    const Stencil& last;
    const Picture& drawn;
};

struct Shape {
    Stencil pixels;
    bool is_new = false; // rather than a piece of the last shape or of what is drawn
};

bool starts_shape(std::string_view word);
// Works out the terms from the statement's word `first` on, left to right. None at all is the last shape.
Shape build_shape(const Statement& statement, std::size_t first, const ShapeContext& context);

} // namespace ossuvel::bake
