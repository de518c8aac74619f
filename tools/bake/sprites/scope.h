#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "bake/sprites/colour.h"
#include "bake/sprites/source.h"

namespace ossuvel::bake {

// The name of a part or sprite, used as a value.
struct PartName {
    const Statement* definition = nullptr;
    int number = 0;

    bool operator==(const PartName&) const = default;
};

using Value = std::variant<double, Colour, std::string, PartName>;

// These throw std::invalid_argument for a value of another type.
double as_number(const Value& value);
Colour as_colour(const Value& value);
std::string as_text(const Value& value);

// The variables of one frame being drawn. A part sees its caller's variables, and a variable hides the
// ramp of the same name, which is all there is to a ramp swap.
class Scope {
public:
    explicit Scope(const Library& library) : library_(library) {}

    // Throws std::invalid_argument.
    Value evaluate(std::string_view expression);
    double number(std::string_view expression) { return as_number(evaluate(expression)); }
    Colour colour(std::string_view expression) { return as_colour(evaluate(expression)); }
    double number_option(const Statement& statement, std::string_view key, double otherwise);

    Value look_up(std::string_view name);
    const Value* variable(std::string_view name) const;
    const Statement* definition(std::string_view name) const { return library_.find(name, file_); }

    // A local lasts until the matching forget_to(); a global, until the frame is done.
    void add_local(std::string_view name, Value value) { locals_.emplace_back(name, std::move(value)); }
    void set_global(std::string_view name, Value value) { globals_.emplace_back(name, std::move(value)); }
    std::size_t local_count() const { return locals_.size(); }
    void forget_to(std::size_t count) { locals_.resize(count); }

    void enter_file(std::string_view file) { file_ = file; }
    void seed(int seed);
    double next_random();

private:
    using Variables = std::vector<std::pair<std::string_view, Value>>;

    Value constant(const Statement& definition, std::string_view name);

    const Library& library_;
    Variables locals_;
    Variables globals_;
    std::string_view file_;
    int seed_ = 0;
    int draws_ = 0;
    int constant_depth_ = 0;
};

} // namespace ossuvel::bake
