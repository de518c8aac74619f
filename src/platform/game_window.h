#pragma once

#include <filesystem>

#include "engine/catalog.h"
#include "engine/view.h"
#include "platform/gl_window.h"

struct SDL_Cursor;

namespace ossuvel {

// The view with its port narrowed as far as it takes to keep pixels square on a target of that size.
// It differs from the game's own only when the desktop gives the window another shape than was asked for.
View undistorted(View view, Vec2 target_size);

// The window on the desktop, kept as the game wants it.
class GameWindow : public GlWindow {
public:
    GameWindow(std::filesystem::path data_folder, const Catalog& catalog);

    Vec2 display_size() const;
    std::optional<Vec2> work_area() const;

    void set_icon(Sprite icon);
    // Follows the size, the mode and the cursor, and serves the requests to centre it and move the pointer.
    void obey(Window& wanted);
    void show();
    // False while it is minimised or hidden.
    bool is_seen() const;

private:
    void resize(Vec2 size);
    void centre();
    void follow_cursor(const Window& wanted);
    void choose_vsync();

    std::filesystem::path data_folder_;
    const Catalog& catalog_;
    Window obeyed_;
    int cursor_scale_ = 0;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor_;
};

} // namespace ossuvel
