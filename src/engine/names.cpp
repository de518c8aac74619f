#include "engine/names.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace ossuvel {
namespace {

std::vector<std::string_view>& noted_names(NameSpace space) {
    static std::map<NameSpace, std::vector<std::string_view>> names;
    return names[space];
}

} // namespace

std::string_view intern(std::string_view text) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> texts;
    const std::lock_guard lock(mutex);
    const auto known = texts.find(text);
    return known != texts.end() ? *known : *texts.emplace(text).first;
}

const std::vector<std::string_view>& names_in_code(NameSpace space) {
    return noted_names(space);
}

bool detail::note_name_in_code(NameSpace space, std::string_view text) {
    noted_names(space).push_back(text);
    return true;
}

} // namespace ossuvel
