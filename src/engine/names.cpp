/*
 * Keeps the texts behind names, the list of names spelled out in code, and the hash table that
 * finds places by name.
 */
#include "engine/names.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace ossuvel {
namespace {

std::vector<std::string_view>& noted_names(NameSpace space) {
    // A local static is built on first use, so names can be noted while other globals are still
    // being initialised.
    static std::map<NameSpace, std::vector<std::string_view>> names;
    return names[space];
}

} // namespace

std::string_view intern(std::string_view text) {
    static std::mutex mutex;
    // A set never moves its elements, so views handed out earlier stay good as it grows.
    static std::set<std::string, std::less<>> texts;
    const std::lock_guard lock(mutex);
    const auto known = texts.find(text);
    return known != texts.end() ? *known : *texts.emplace(text).first;
}

const std::vector<std::string_view>& names_in_code(NameSpace space) {
    return noted_names(space);
}

bool NamePlaces::add(std::uint64_t hash, std::size_t place) {
    if (find(hash) != none) return false;
    // The ninth name turns 16 slots into 32. Sizes stay powers of two, which the masking in the
    // probe relies on.
    if (2 * (taken_ + 1) > slots_.size()) {
        std::vector<Slot> old =
            std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(16, 2 * slots_.size())));
        taken_ = 0;
        for (const Slot& slot : old)
            if (slot.place != none) add(slot.hash, slot.place);
    }
    std::size_t at = first_slot(hash);
    while (slots_[at].place != none) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = {hash, place};
    ++taken_;
    return true;
}

bool detail::note_name_in_code(NameSpace space, std::string_view text) {
    noted_names(space).push_back(text);
    return true;
}

} // namespace ossuvel
