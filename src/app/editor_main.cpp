#include <filesystem>
#include <optional>

#include "app/game.h"
#include "clients/sign_tables.h"
#include "editor/register.h"
#include "editor/table_writer.h"
#include "engine/engine.h"
#include "engine/rooms.h"
#include "platform/desktop.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"

int main() {
    using namespace ossuvel;
    std::optional<DiskStorage> tables;
    const auto start = [&](Engine& engine) {
        // A build's data folder only links to the tables; it is the checkout's own that are to change.
        const auto any_table = find_data_folder() / file_name_of(SignTable::theme);
        table_writer().use(tables.emplace(std::filesystem::weakly_canonical(any_table).parent_path()));
        engine.start(first_room);
        go_to_room(editor_room);
    };
    return run_on_desktop(
        {.registry = game_registry(), .start = start, .icon = window_icon, .takes_text = true});
}
