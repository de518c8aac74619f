#pragma once

#include <optional>

#include "bake/sprites/shapes.h"

namespace ossuvel::bake {

// Carries out the commands that put pixels on a picture.
class Easel {
public:
    explicit Easel(Scope& scope) : scope_(scope) {}

    // False if the statement is no painting command.
    bool paint(const Statement& statement, const Transform& transform);
    Stencil shape_of(const Statement& statement, const Transform& transform);
    // Adds finished paint, as the statement's `in`, `on`, `under` and `cast` ask.
    void apply(const Statement& statement, Picture paint);

    Picture& picture() { return picture_; }

private:
    void shade(const Statement& statement);
    void fill(const Statement& statement);
    void gradient(const Statement& statement);
    void glow(const Statement& statement);
    void erase(const Statement& statement);
    void darken(const Statement& statement) { change_light(statement, -1); }
    void lighten(const Statement& statement) { change_light(statement, 1); }
    void grid(const Statement& statement);

    void change_light(const Statement& statement, double direction);
    std::vector<Colour> leading_colours(const Statement& statement, std::size_t least, std::size_t most);
    Shape read_shape(const Statement& statement, std::size_t first);
    Stencil region(const Statement& statement);
    std::optional<Colour> colour_option(const Statement& statement, std::string_view key);
    Colour grid_colour(const Statement& statement, char mark);
    void commit(const Statement& statement, const Shape& shape, Picture paint, bool outlined);

    Scope& scope_;
    Transform transform_;
    Picture picture_;
    Stencil last_; // the inside of the last shape painted
};

// Throws std::invalid_argument if the statement has an option outside the space-separated list.
void check_options(const Statement& statement, std::string_view allowed);
bool is_listed(std::string_view key, std::string_view list);

} // namespace ossuvel::bake
