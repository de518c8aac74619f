/*
 * Runs the game's own parsers over arbitrary bytes and checks what must hold whatever the input.
 * Malformed input is no failure in itself; only a rule that does not hold is, and it leaves
 * through expect as an exception.
 */
#include "fuzz/readers.h"

#include <cmath>

#include "clients/sign_tables.h"
#include "engine/ini.h"
#include "shell/text_layout.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

void expect(bool kept, std::string_view promise) {
    if (!kept) throw BrokenPromise(std::string(promise));
}

constexpr int widest_caption = 40;

} // namespace

void read_save_file(std::string_view bytes) {
    const IniDocument document(bytes);
    // Compares the parsed sections, not the text, so the written form may differ from the bytes
    // that came in.
    expect(IniDocument(document.text()).sections() == document.sections(),
           "a document parses back to itself");
    for (const auto& [name, section] : document.sections()) {
        for (const auto& [key, value] : section) {
            expect(document.get(name, key) == value, "every item can be found");
            // A value that is no number passes; one that parses must not be infinite or NaN.
            if (const auto number = parse_number(value)) expect(std::isfinite(*number), "numbers are finite");
        }
    }
}

void read_text_table(std::string_view bytes) {
    for (const auto& fields : csv_load(bytes)) {
        for (const std::string& field : fields) {
            for (const int width : {1, 14, widest_caption}) {
                const TextLayout layout = lay_out(field, width);
                for (const PlacedCharacter& placed : layout.characters)
                    expect(placed.line >= 0 && placed.line < std::ssize(layout.lineWidth),
                           "characters lie on lines");
            }
        }
    }
}

void read_sign_table(std::string_view bytes) {
    const IniDocument table(bytes);
    for (const auto& [body, section] : table.sections()) {
        for (const auto& [key, value] : section) {
            for (const int digits : {variant_digits, monolog_digits}) {
                for (const int entry : read_entries(value, digits))
                    expect(entry >= -1 && entry < std::pow(10, digits), "entries have their digits");
            }
            // The result is dropped: the call matters only for how it copes with the value.
            parse_number(value);
        }
    }
}

} // namespace ossuvel
