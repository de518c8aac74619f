#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/font.h"
#include "platform/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ossuvel {

// Draws characters with FreeType. A character that one typeface lacks comes from the other.
class Typefaces {
public:
    // Throws a PlatformError if a font file cannot be read.
    explicit Typefaces(const std::filesystem::path& font_folder);
    ~Typefaces();

    bool has(char32_t character) const;
    // The character's whole cell, white on nothing.
    Image draw(Typeface face, char32_t character) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };
    class Face;

    std::unique_ptr<FT_LibraryRec_, Closer> library_; // outlives the faces
    std::unique_ptr<Face> main_;
    std::unique_ptr<Face> cjk_;
};

} // namespace ossuvel
