#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/canvas.h"

namespace ossuvel {

// A client's body and the signs that are being tried on it. Signs go by their keys in the sign tables.
class Mannequin {
public:
    Mannequin();

    std::string_view family() const; // what the names of its bodies begin with
    std::string_view file() const;   // the family's sign table
    int body_number() const { return sprite_ii_; }
    // None if the game has no body of that number.
    Sprite body() const { return body_numbered(sprite_ii_); }
    // 0 for none.
    int variant(std::string_view key) const;

    // `by` is 1 or -1. Families go round; bodies and variants stop at a gap in the numbering.
    void step_family(int by);
    void step_body(int by);
    void step_variant(std::string_view key, int by);
    void wear(std::string_view key, int variant) { variants_[key] = variant; }
    void undress() { variants_.clear(); }

    void draw(Canvas& canvas, Vec2 at) const;

private:
    Sprite body_numbered(int number) const;
    Sprite layer(std::string_view key) const;

    int family_;
    int sprite_ii_ = 70;
    std::map<std::string_view, int> variants_;
};

} // namespace ossuvel
