/*
 * Finds what a name stands for while a frame is drawn, and converts values to the type a caller
 * wants. look_up() tries the variables, then `none`, then the definitions that can be seen from
 * the current file, so a variable hides a ramp or constant. Constants are evaluated again at each
 * use, and seed() and next_random() share a counter of draws.
 */
#include "bake/sprites/scope.h"

#include <fmt/core.h>

#include "bake/sprites/noise.h"

namespace ossuvel::bake {
namespace {

constexpr int max_constant_depth = 32;

Colour ramp_of(const Statement& definition) {
    Colour base{.alpha = 1};
    try {
        for (std::size_t i = 0; i < base.ramp.size(); ++i) {
            base.ramp[i] = parse_hex_colour(definition.words[i + 1]).rgb();
        }
    } catch (const std::invalid_argument& error) {
        // Blames the line of the ramp; an std::invalid_argument would be reported at the statement
        // that uses it.
        throw SourceError(definition, error.what());
    }
    return base;
}

template <typename Wanted>
const Wanted& expect(const Value& value, std::string_view wanted) {
    // In the order of the types in Value, because index() picks the word.
    constexpr std::string_view kinds[] = {"a number", "a colour", "a text", "a part"};
    if (const auto* found = std::get_if<Wanted>(&value)) return *found;
    throw std::invalid_argument(fmt::format("expected {}, found {}", wanted, kinds[value.index()]));
}

} // namespace

double as_number(const Value& value) {
    return expect<double>(value, "a number");
}

Colour as_colour(const Value& value) {
    return expect<Colour>(value, "a colour");
}

std::string as_text(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    return expect<std::string>(value, "a text");
}

double Scope::number_option(const Statement& statement, std::string_view key, double otherwise) {
    const Option* option = statement.option(key);
    return option ? number(option->value) : otherwise;
}

const Value* Scope::variable(std::string_view name) const {
    for (const Variables* variables : {&locals_, &globals_}) {
        // Searches backwards so that the newest entry wins; adding a name again hides the old
        // value without erasing it. The pointer returned is good only until variables are added or
        // dropped.
        for (auto entry = variables->rbegin(); entry != variables->rend(); ++entry) {
            if (entry->first == name) return &entry->second;
        }
    }
    return nullptr;
}

Value Scope::look_up(std::string_view name) {
    if (const Value* value = variable(name)) return *value;
    if (name == "none") return Colour{};
    const Statement* found = definition(name);
    if (!found) throw std::invalid_argument(fmt::format("unknown name '{}'", name));
    if (found->command == "ramp") return ramp_of(*found);
    if (found->command == "const") return constant(*found, name);
    return PartName{found, found->command == "sprite" ? library_.sprites().at(std::string(name)).number : 0};
}

Value Scope::constant(const Statement& definition, std::string_view name) {
    // Each constant met while evaluating another adds one level, so a loop of references ends here
    // and not in a stack overflow.
    if (++constant_depth_ > max_constant_depth) throw SourceError(definition, "a constant refers to itself");
    // The names inside a constant are looked up from the file that defines it, then the caller's
    // file is put back.
    const std::string_view caller = std::exchange(file_, definition.file);
    Value value = evaluate(definition.option(name)->value);
    file_ = caller;
    --constant_depth_;
    return value;
}

void Scope::seed(int seed) {
    seed_ = seed;
    // A draw depends on the seed and this count, so setting a seed starts its sequence from the
    // beginning.
    draws_ = 0;
}

double Scope::next_random() {
    return random_at(draws_++, 0, seed_);
}

} // namespace ossuvel::bake
