#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/draw_list.h"
#include "engine/font.h"
#include "engine/view.h"
#include "platform/pictures.h"
#include "platform/quad_batcher.h"

namespace ossuvel {

class Projection;

// What an entry's pixels depend on, as it is drawn, so that entries of the same form draw the same pixels.
// A quad whose texels cover whole pixels is drawn at its corners rounded: one that moves by less than a
// pixel, as slow fog does, draws the same until they move. A quad of one colour is drawn in bytes of it:
// one that fades by less than a step of them draws the same. Plain tints over the same corners, which a wash
// blends as one before it rounds, each hold the bytes of what they are blended to: one fades, all do.
struct EntryForm {
    std::size_t entry = 0, fill = 0; // which alternative each holds
    const SpriteInfo* sprite = nullptr;
    int frame = 0;
    Rect part;
    Typeface face{};
    char32_t character = 0;
    Shader shader = Shader::none;
    double amount = 0;
    bool on_grid = false;
    Corners pixels{};
    std::array<Rgba, 4> colors{}; // at the corners, faded; or as given, where `alpha` is kept
    double alpha = 0;
    bool is_quad() const { return entry == 0; }
    bool operator==(const EntryForm&) const = default;
};

// Turns draw lists into pixels. It needs a current OpenGL context for as long as it lives.
class Renderer {
public:
    Renderer(const std::filesystem::path& data_folder, const Catalog& catalog,
             Pictures::Reading reading = Pictures::Reading::when_asked)
        : pictures_(data_folder, catalog, reading) {}

    // Into the bound framebuffer, which has `size` pixels. A target that still holds the last picture drawn,
    // as `onto_last` says, is drawn again only where the new one differs from it, and `changed` says where.
    void draw(const DrawList& list, const View& view, Vec2 size, bool onto_last = false);
    // Of the last picture drawn: the boxes of pixels, from the target's top-left corner, that it drew again
    // over the one before, which may be none at all; or nothing if it drew the whole picture.
    const std::optional<std::vector<PixelBox>>& changed() const { return changed_; }
    // The same picture, in memory.
    Image capture(const DrawList& list, const View& view, Vec2 size);

    // Drivers finish compiling a shader when it first draws, which takes them several frames' time. This
    // gets that over with for as many more materials, into the bound framebuffer, before they are needed:
    // the first are those that the logo draws with. False once every material has been drawn with.
    bool warm_up(Vec2 size, std::size_t count);

    Pictures& pictures() { return pictures_; }
    // Of the last picture drawn.
    const FrameCost& cost() const { return cost_; }
    // How many of the last picture's quads and shader changes were laid down at once, from layers kept.
    std::size_t kept() const;

    // Without, every frame is drawn whole, as a frame that changes everywhere is.
    void keep_backdrops(bool keep) { keeping_ = keep; }

private:
    using Entry = DrawList::value_type;

    // Most frames hold runs of the same quads as the frame before: a room's backdrop and the furniture that
    // nothing moves, or a sign over figures that fall behind it. Once a run has stayed the same for some
    // frames, it is drawn into a texture, its layer, and then laid down at once, texel for texel, in place of
    // each of its quads blended on the last, for as long as it stays the same. A layer that begins the
    // picture covers it all and is laid opaque; the others hold only the box of pixels that they cover,
    // transparent where nothing is drawn, and are laid blended.
    struct Layer {
        GlTexture texture;
        GlFramebuffer target;
        PixelBox box;                      // of the target, from its top-left corner
        std::size_t first = 0, length = 0; // of the entries seen
        Grade grade_before, grade_after;
        bool opaque = false;
    };
    // Entries of the picture seen, which a layer or a run found not worth one holds.
    struct Run {
        std::size_t first = 0, length = 0;
        bool operator==(const Run&) const = default;
    };
    // Half a second, as a layer with something in it that changes every few frames is not worth drawing
    // again and again.
    static constexpr int frames_to_settle = 30;
    // Each costs a texture of up to the target's size.
    static constexpr std::size_t most_layers = 4;

    // Of an entry drawn, a box of pixels that one of its opaque pieces covers.
    struct Hider {
        std::size_t entry = 0;
        PixelBox box;
    };
    // Each entry is drawn only where the entries after it leave it unhidden, if that is given, and but for
    // the texels that lie wholly under the hiders after it, the first of which is given by its number.
    Grade add(std::span<const Entry> entries, Grade grade, const Projection& projection,
              std::span<const PixelBox> unhidden, Vec2 size, std::size_t first = 0,
              std::span<const Hider> hiders = {});
    // The largest opaque pieces of the entries drawn, but for those laid from layers, in their order.
    std::vector<Hider> hiders_in(std::span<const Entry> drawn, const Projection& projection);
    // What changed since the last picture, from where each entry seen was in it.
    void note_changes(const std::vector<EntryForm>& seen, const std::vector<std::ptrdiff_t>& places,
                      const std::vector<PixelBox>& boxes, const Projection& projection);
    void add_change(PixelBox box);
    void follow_layers(std::span<const Entry> seen, Grade grade, const Projection& projection, Vec2 size);
    // Where each entry of this picture was in the last, if it was there.
    std::vector<std::ptrdiff_t> match_previous(const std::vector<EntryForm>& seen,
                                               const std::vector<std::uint64_t>& digests) const;
    void draw_layer(std::span<const Entry> seen, Run run, const std::vector<Grade>& grades,
                    const Projection& projection, Vec2 size);
    void lay(const Layer& layer, Vec2 size);
    static void begin_picture(const Projection& projection, Vec2 size);

    Pictures pictures_;
    QuadBatcher batcher_;
    FrameCost cost_;
    std::size_t warmed_up_ = 0;
    bool keeping_ = true;
    std::vector<Layer> layers_;          // in the order of their entries, none overlapping
    std::vector<Run> declined_;          // found not worth the copy, not tried until they change
    std::vector<EntryForm> previous_;    // of the entries seen in the last picture
    std::vector<std::uint64_t> digests_; // of each of them
    std::vector<int> frames_same_;       // that each has been seen, unchanged
    std::vector<int> frames_joined_;     // that each has followed the one before it, both unchanged
    std::array<double, 10> previous_place_{};
    Grade previous_grade_;

    std::vector<PixelBox> boxes_;   // of the pixels that each entry seen in the last picture may touch
    std::vector<PixelBox> changes_; // since the last picture, within the port
    bool changed_everywhere_ = true;
    bool last_drawn_ = false; // whether the target holds the last picture, as far as the renderer knows
    Vec2 last_size_{};
    std::optional<std::vector<PixelBox>> changed_;
};

} // namespace ossuvel
