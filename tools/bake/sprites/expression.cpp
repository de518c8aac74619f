/*
 * Computes the value of an expression straight from its text, with no tree in between. `Reader`
 * eats the text from the front: `binary` handles operators, `suffixed` the step and opacity of a
 * colour, and `primary` the single items, which lead back to `binary` inside brackets, lists and
 * calls. Names, the current frame and random draws come from the `Scope`. Since reading is
 * evaluating, every operand and argument is computed, even one whose value is then dropped.
 */
#include <fmt/core.h>

#include <charconv>
#include <map>

#include "bake/sprites/noise.h"
#include "bake/sprites/scope.h"

namespace ossuvel::bake {
namespace {

struct Call {
    Scope& scope;
    std::vector<Value> values;

    double operator[](std::size_t index) const { return as_number(values[index]); }
};

struct Function {
    std::size_t least_arguments;
    Value (*apply)(const Call&);
};

// Takes the sign of the period, unlike `fmod`: wrap(-1, 8) is 7, so a phase that runs below zero
// stays in its cycle.
double wrap(double value, double period) {
    return value - period * std::floor(value / period);
}

Value pick(double index, std::span<const Value> choices) {
    const int count = static_cast<int>(choices.size());
    // The second % brings negative indexes into range: with 4 choices, -1 becomes 3. `choices`
    // must not be empty, as its size is the divisor.
    return choices[static_cast<std::size_t>((nearest(index - 0.5) % count + count) % count)];
}

Value blend(const Call& call) {
    // The type of the first value decides. Numbers may run past the ends, so mix(0, 10, 1.5) is
    // 15, whereas `mix` for colours clamps the amount.
    if (std::holds_alternative<double>(call.values[0])) return std::lerp(call[0], call[1], call[2]);
    return mix(as_colour(call.values[0]), as_colour(call.values[1]), call[2]);
}

Value keyed_random(const Call& call) {
    // Missing keys count as 0, so hash(3) equals hash(3, 0, 0). Unlike `rand`, this takes no draw
    // from the scope, and extra calls do not disturb other random values.
    const auto key = [&](std::size_t index) { return index < call.values.size() ? nearest(call[index]) : 0; };
    return random_at(key(0), key(1), key(2));
}

// The number is the least count of arguments, which lets `pick` take a list of any length and
// `hash` one to three keys. `if` only selects between finished values: a `rand` in the branch not
// chosen has already made its draw.
const std::map<std::string_view, Function> functions = {
    {"sin", {1, [](const Call& a) -> Value { return std::sin(radians(a[0])); }}},
    {"cos", {1, [](const Call& a) -> Value { return std::cos(radians(a[0])); }}},
    {"abs", {1, [](const Call& a) -> Value { return std::abs(a[0]); }}},
    {"sqrt", {1, [](const Call& a) -> Value { return std::sqrt(a[0]); }}},
    {"floor", {1, [](const Call& a) -> Value { return std::floor(a[0]); }}},
    {"round", {1, [](const Call& a) -> Value { return std::floor(a[0] + 0.5); }}},
    {"min", {2, [](const Call& a) -> Value { return std::min(a[0], a[1]); }}},
    {"max", {2, [](const Call& a) -> Value { return std::max(a[0], a[1]); }}},
    {"pow", {2, [](const Call& a) -> Value { return std::pow(a[0], a[1]); }}},
    {"clamp", {3, [](const Call& a) -> Value { return std::min(std::max(a[0], a[1]), a[2]); }}},
    {"rand", {2, [](const Call& a) -> Value { return std::lerp(a[0], a[1], a.scope.next_random()); }}},
    {"if", {3, [](const Call& a) { return a.values[a[0] != 0 ? 1 : 2]; }}},
    {"pick", {2, [](const Call& a) { return pick(a[0], std::span(a.values).subspan(1)); }}},
    {"hash", {1, keyed_random}},
    {"mix", {3, blend}},
};

struct Operator {
    std::string_view symbol;
    int precedence;
    double (*apply)(double, double);
};

// The first symbol that fits is taken, so "<=" must stand before "<" and ">=" before ">". A higher
// precedence binds tighter. Equality has no function because `combine` compares whole values of
// any type.
constexpr Operator operators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, nullptr},
    {"!=", 3, nullptr},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, wrap},
};

Value combine(const Operator& operation, const Value& left, const Value& right) {
    if (!operation.apply) return (left == right) == (operation.symbol == "==") ? 1.0 : 0.0;
    // Adding to or subtracting from a colour moves it along its ramp: base step 2 minus 1 gives 0
    // - 1, a shift to step 1, the shadow. The colour has to be on the left.
    if (const auto* colour = std::get_if<Colour>(&left);
        colour && (operation.symbol == "+" || operation.symbol == "-")) {
        return colour->shifted(operation.apply(0, as_number(right)));
    }
    return operation.apply(as_number(left), as_number(right));
}

// Evaluates as it reads, by precedence climbing.
class Reader {
public:
    Reader(Scope& scope, std::string_view text) : scope_(scope), whole_(text), rest_(text) {}

    Value read_all() {
        Value value = binary(0);
        if (!rest_.empty()) fail();
        // Only the final number is tested, so an infinity may occur on the way: 1/0 > 5 gives 1,
        // while 1/0 alone is refused.
        if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
            throw std::invalid_argument(fmt::format("'{}' is not a finite number", whole_));
        }
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::invalid_argument(fmt::format("cannot read '{}'", whole_)); }

    void skip_spaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    bool take(std::string_view symbol) {
        // Spaces are dropped even if the symbol does not match. `primary` relies on this when it
        // looks at the next character, and `read_all` when it tests for leftover text.
        skip_spaces();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    std::string_view take_name() {
        const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, is_name_character));
        if (name.empty()) fail();
        rest_.remove_prefix(name.size());
        return name;
    }

    const Operator* take_operator(int above) {
        if (rest_.empty()) return nullptr;
        for (const Operator& operation : operators) {
            if (operation.precedence > above && take(operation.symbol)) return &operation;
        }
        return nullptr;
    }

    Value binary(int above) {
        Value value = suffixed();
        while (const Operator* operation = take_operator(above)) {
            // The right side accepts only tighter operators, which groups equals from the left:
            // 8-3-2 is (8-3)-2 = 3, whereas in 2+3*4 the right side takes in the product and gives
            // 14.
            value = combine(*operation, value, binary(operation->precedence));
        }
        return value;
    }

    // `colour.step` and `colour@opacity`.
    Value suffixed() {
        // Each suffix takes a single item, so `c.1+1` is step 1 of `c` shifted up by one, not step
        // 1+1 read as a whole.
        Value value = primary();
        if (take(".")) value = as_colour(value).at_step(as_number(primary()));
        if (take("@")) value = as_colour(value).faded(as_number(primary()));
        return value;
    }

    Value primary() {
        if (take("-")) return -as_number(primary());
        if (take("!")) return as_number(primary()) == 0 ? 1.0 : 0.0;
        if (take("#")) return parse_hex_colour(take_name());
        if (take("\"")) return quoted();
        // A bracketed list holds one value per frame and starts over when the frames outnumber it.
        if (take("[")) return pick(as_number(scope_.look_up("frame")), list("]"));
        if (take("(")) return closed_by(")");
        if (!rest_.empty() && (std::isdigit(rest_.front()) != 0 || rest_.front() == '.')) return literal();
        const std::string_view name = take_name();
        return take("(") ? call(name) : scope_.look_up(name);
    }

    Value closed_by(std::string_view bracket) {
        Value value = binary(0);
        if (!take(bracket)) fail();
        return value;
    }

    double literal() {
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return number;
    }

    std::string quoted() {
        std::string text;
        while (!rest_.empty()) {
            const char character = rest_.front();
            rest_.remove_prefix(1);
            if (character == '"') return text;
            // Characters are taken one by one here, not with `take`, which would swallow the
            // spaces in the text. Braces hold a full expression, which may contain quotes of its
            // own.
            text += character == '{' ? as_text(closed_by("}")) : std::string(1, character);
        }
        fail();
    }

    std::vector<Value> list(std::string_view bracket) {
        std::vector<Value> values;
        // At least one value is always read, so empty brackets fail and `pick` never sees an empty
        // list.
        do values.push_back(binary(0));
        while (take(","));
        if (!take(bracket)) fail();
        return values;
    }

    Value call(std::string_view name) {
        const auto found = functions.find(name);
        if (found == functions.end()) throw std::invalid_argument(fmt::format("unknown function '{}'", name));
        const Call arguments{scope_, list(")")};
        if (arguments.values.size() < found->second.least_arguments) {
            throw std::invalid_argument(
                fmt::format("{} takes {} values", name, found->second.least_arguments));
        }
        return found->second.apply(arguments);
    }

    Scope& scope_;
    std::string_view whole_;
    // What is still to be read; it views the caller's text, which must outlive the reader.
    std::string_view rest_;
};

} // namespace

Value Scope::evaluate(std::string_view expression) {
    return Reader(*this, expression).read_all();
}

} // namespace ossuvel::bake
