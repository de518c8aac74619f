/*
 * Runs the command line of the bake tool. `main` turns the arguments after the program's name into
 * strings, and `run` picks a command by the first of them and by how many there are. Faults travel
 * up as exceptions to `main`, which prints the message and returns 1; a wrong command line goes
 * the same way, with the usage text as its message.
 */
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "bake/audio/bake_audio.h"
#include "bake/listen.h"
#include "bake/sheet.h"
#include "bake/sprites/bake_sprites.h"
#include "bake/support/files.h"

namespace ossuvel::bake {
namespace {

namespace fs = std::filesystem;
using Arguments = std::span<const std::string>;

constexpr std::string_view usage = R"(usage: bake all CHECKOUT OUT
       bake sheet OUT.png PATTERN... [--scale N] [--frame N] [--width PIXELS] [--bg RRGGBB] [--marks]
       bake listen DATA OUT.png [PATTERN...]
Run `bake sheet` from the top of the checkout. See docs/sprites.md and docs/sound.md.)";

void bake_all(const fs::path& checkout, const fs::path& out) {
    link_entries(checkout / "data", out);
    bake_sprites(checkout / "assets/sprites", out / "sprites");
    // `bake_icons` refuses a size that is no multiple of the sprite's side, so that side has to
    // divide 32, and with it the rest.
    constexpr int icon_sizes[] = {32, 64, 128, 256};
    bake_icons(checkout / "assets/sprites", "s_window_icon", icon_sizes, out / "icons");
    bake_audio(checkout / "assets", out);
}

SheetOptions read_sheet_options(Arguments arguments) {
    SheetOptions options;
    // The loop has no step of its own: reading a word moves `next` on, and `value` moves it once
    // more for an option that takes one.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& word = *next++;
        const auto value = [&] {
            if (next == arguments.end()) throw std::runtime_error(word + " needs a value");
            return *next++;
        };
        if (word == "--scale") {
            options.scale = std::clamp(std::stoi(value()), 1, 32);
        } else if (word == "--frame") {
            // Without this option `frame` stays empty, which asks for all the frames and is not
            // the same as frame 0.
            options.frame = std::max(std::stoi(value()), 0);
        } else if (word == "--width") {
            options.width = std::stoi(value());
        } else if (word == "--bg") {
            options.background = value();
        } else if (word == "--marks") {
            options.marks = true;
        } else {
            options.patterns.push_back(word);
        }
    }
    return options;
}

// A fault in some other file is reported, but does not keep the artist from their sheet.
void write_sheet(const fs::path& out, Arguments arguments) {
    if (!fs::is_directory("assets/sprites")) throw std::runtime_error(std::string(usage));
    const Library library = Library::load("assets/sprites");
    for (const std::string& error : library.errors()) fmt::print(stderr, "{}\n", error);
    write_file(out, contact_sheet(library, read_sheet_options(arguments)));
}

// Measures what the build baked into DATA, and draws it, for a developer who cannot listen.
void listen(const fs::path& data, const fs::path& out, Arguments patterns) {
    const std::vector<HeardSound> sounds = hear_baked(data, {patterns.begin(), patterns.end()});
    // Printed first, so the figures are there even if the picture cannot be drawn or written.
    fmt::print("{}", hearing_table(sounds));
    write_file(out, hearing_sheet(sounds));
}

void run(Arguments arguments) {
    // The count is tested first, as there is no `arguments[0]` to read when the command line is
    // empty.
    if (arguments.size() == 3 && arguments[0] == "all") return bake_all(arguments[1], arguments[2]);
    if (arguments.size() >= 3 && arguments[0] == "sheet")
        return write_sheet(arguments[1], arguments.subspan(2));
    if (arguments.size() >= 3 && arguments[0] == "listen")
        return listen(arguments[1], arguments[2], arguments.subspan(3));
    throw std::runtime_error(std::string(usage));
}

} // namespace
} // namespace ossuvel::bake

int main(int count, char** arguments) {
    try {
        // The temporary vector lives until `run` returns, which keeps the spans that the commands
        // pass around valid.
        ossuvel::bake::run(std::vector<std::string>(arguments + 1, arguments + count));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
