#include "platform/game_window.h"

#include <SDL.h>

#include "engine/canvas.h"
#include "engine/clock.h"
#include "platform/pictures.h"

namespace ossuvel {
namespace {

constexpr int icon_scale = 4;

// A sprite's first frame, magnified, in the form that SDL takes cursors and icons in.
class SpriteSurface {
public:
    SpriteSurface(const std::filesystem::path& data_folder, const SpriteInfo& sprite, int scale) {
        const Image strip = read_strip(data_folder, sprite);
        if (strip.pixels.empty()) return;
        image_ = magnified(strip, frame_box(sprite, 0), scale);
        surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(image_.pixels.data(), image_.width, image_.height,
                                                          32, image_.width * int{sizeof(Rgba)},
                                                          SDL_PIXELFORMAT_RGBA32));
    }

    // Null if the sprite is unreadable, which SDL then ignores.
    SDL_Surface* get() const { return surface_.get(); }

private:
    Image image_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
};

SDL_DisplayMode desktop_mode(SDL_Window* window) {
    SDL_DisplayMode mode{.w = 1280, .h = 960};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode;
}

int whole_pixels(double length) {
    return static_cast<int>(std::lround(length));
}

} // namespace

View undistorted(View view, Vec2 target_size) {
    const double scale_x = view.port.width() * target_size.x / view.camera.width();
    const double scale_y = view.port.height() * target_size.y / view.camera.height();
    const double scale = std::min(scale_x, scale_y);
    const Vec2 size(view.port.width() * scale / scale_x, view.port.height() * scale / scale_y);
    view.port = Rect::around(view.port.centre(), size * 0.5);
    return view;
}

GameWindow::GameWindow(std::filesystem::path data_folder, const Catalog& catalog)
    : GlWindow(Place::desktop, Window().size),
      data_folder_(std::move(data_folder)),
      catalog_(catalog),
      cursor_(nullptr, SDL_FreeCursor) {}

Vec2 GameWindow::display_size() const {
    const SDL_DisplayMode mode = desktop_mode(handle());
    return Vec2(mode.w, mode.h);
}

std::optional<Vec2> GameWindow::work_area() const {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(handle()), 0), &area) != 0 ||
        area.w < 1 || area.h < 1)
        return std::nullopt;
    return Vec2(area.w, area.h);
}

void GameWindow::set_icon(Sprite icon) {
    if (const SpriteInfo* sprite = catalog_.find(icon))
        SDL_SetWindowIcon(handle(), SpriteSurface(data_folder_, *sprite, icon_scale).get());
}

void GameWindow::show() {
    SDL_ShowWindow(handle());
    choose_vsync();
}

bool GameWindow::is_seen() const {
    return !(SDL_GetWindowFlags(handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

// Waiting for a display that is slower than the game would slow the game.
void GameWindow::choose_vsync() {
    SDL_GL_SetSwapInterval(desktop_mode(handle()).refresh_rate >= frames_per_second - 1 ? 1 : 0);
}

void GameWindow::obey(Window& wanted) {
    // A window takes its size before it asks for full screen: in full screen SDL only notes the size, and
    // where nobody grants full screen the window keeps the one that it had, which may not fit the display.
    if (wanted.size != obeyed_.size && !obeyed_.fullscreen) resize(wanted.size);
    if (wanted.fullscreen != obeyed_.fullscreen) {
        SDL_SetWindowFullscreen(handle(), wanted.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        choose_vsync();
    }
    // Back in a window, it is asked for its size again: where no window manager granted full screen, SDL
    // takes the window to be as large as the display, and would not resize it.
    if (!wanted.fullscreen && obeyed_.fullscreen) resize(wanted.size);
    // A window manager that starts after full screen was asked for has not been asked.
    if (wanted.fullscreen && obeyed_.fullscreen && size() != display_size())
        ask_new_window_manager_for_full_screen();
    if (std::exchange(wanted.centre_request, false)) centre();
    // A window in the background has no business with the pointer.
    const std::optional<Vec2> pointer = std::exchange(wanted.pointer_request, std::nullopt);
    if (pointer && SDL_GetKeyboardFocus() == handle())
        SDL_WarpMouseInWindow(handle(), whole_pixels(pointer->x), whole_pixels(pointer->y));
    follow_cursor(wanted);
    obeyed_ = wanted;
}

// Where no window manager places windows, a window keeps its corner when it is resized, and one that was
// centred while it was larger would reach off the display; it is centred again.
void GameWindow::resize(Vec2 size) {
    const int width = whole_pixels(size.x), height = whole_pixels(size.y);
    SDL_SetWindowSize(handle(), width, height);
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(handle()), 0), &display) != 0) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(handle(), &x, &y);
    if (x < display.x || y < display.y || x + width > display.x + display.w ||
        y + height > display.y + display.h)
        centre();
}

void GameWindow::centre() {
    const int middle = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(handle()), 0));
    SDL_SetWindowPosition(handle(), middle, middle);
}

// The cursor's pixels are as large as those of the art.
void GameWindow::follow_cursor(const Window& wanted) {
    if (wanted.cursor_visible != obeyed_.cursor_visible) SDL_ShowCursor(wanted.cursor_visible);
    const int scale = std::max(1, whole_pixels(art_scale * size().y / View().camera.height()));
    if (wanted.cursor == obeyed_.cursor && scale == cursor_scale_) return;

    cursor_scale_ = scale;
    cursor_.reset(); // SDL goes back to the system's own
    if (const SpriteInfo* sprite = catalog_.find(wanted.cursor)) {
        const Vec2 tip = sprite->origin * scale;
        cursor_.reset(SDL_CreateColorCursor(SpriteSurface(data_folder_, *sprite, scale).get(),
                                            whole_pixels(tip.x), whole_pixels(tip.y)));
        SDL_SetCursor(cursor_.get());
    }
}

} // namespace ossuvel
