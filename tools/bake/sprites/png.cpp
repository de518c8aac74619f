/*
 * Turns a rectangle of a picture into the bytes of a PNG file, with each pixel enlarged to a
 * square of scale by scale. The pixels are gathered as RGBA and the encoder hands its output to a
 * callback that appends it to a string.
 */
#include <stb_image_write.h>

#include "bake/sprites/render.h"

namespace ossuvel::bake {

std::string encode_png(const Picture& picture, const Area& area, int scale) {
    const Area image{0, 0, area.width() * scale, area.height() * scale};
    std::vector<std::array<std::uint8_t, 4>> pixels;
    image.each([&](int x, int y) {
        // At scale 3, x from 0 to 2 reads the first column and 3 to 5 the second.
        const Colour colour = picture.get(area.left + x / scale, area.top + y / scale);
        const Rgb rgb = colour.visible() ? colour.rgb() : Rgb{};
        pixels.push_back({rgb[0], rgb[1], rgb[2], static_cast<std::uint8_t>(nearest(colour.alpha * 255))});
    });
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, image.width(), image.height(), 4, pixels.data(), 0)) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return bytes;
}

} // namespace ossuvel::bake
