/*
 * Turns typed loads and stores into text lookups in INI documents that one SaveCache keeps for the
 * run. A read opens its file on first use and yields nothing when the text under the key fails the
 * check for its type or range. A change edits the document in memory, marks its entry unsaved and
 * commits, which writes the unsaved entries unless a batch is open.
 */
#include "state/save_files.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "engine/host.h"
#include "engine/ini.h"
#include "engine/records.h"
#include "engine/storage.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr char list_separator = ',';

// The save files as this run knows them.
class SaveCache {
public:
    const IniDocument& document(const SaveFile& file) { return open(file.name()).document; }

    // `edit` returns whether it changed the document.
    template <class Edit>
    void change(const SaveFile& file, Edit edit) {
        auto& entry = open(file.name());
        // The |= keeps the mark of an earlier failed or batched write, even when this edit changes
        // nothing.
        entry.unsaved |= edit(entry.document);
        commit();
    }

    // The entry is replaced, not dropped, so a later open() finds it and does not read the disk
    // again. Deletion happens at once even inside a batch; only the emptying write waits for the
    // commit.
    void remove(const std::string& name) {
        // A file that cannot be deleted is emptied instead.
        files_[name] = {.unsaved = !host().saves.remove(name)};
        commit();
    }

    void remove_all_ending(std::string_view ending) {
        auto names = host().saves.list();
        // A file changed in a batch or after a failed write may exist in memory alone, so the
        // cached names join those on disk.
        for (const auto& [name, entry] : files_) names.push_back(name);
        for (const auto& name : names) {
            if (name.ends_with(ending)) remove(name);
        }
    }

    void begin_batch() { ++open_batches_; }
    void end_batch() {
        --open_batches_;
        commit();
    }

private:
    struct Entry {
        IniDocument document;
        bool unsaved = false;
        // It stands but could not be read, or was too large for the storage to read: its progress may be all
        // there, so it is never written over, and this run's changes to it last only as long as the run.
        bool left_alone = false;
    };

    Entry& open(const std::string& name) {
        // A known entry is left as it is, so only a new name touches the disk; a file that does
        // not exist starts as an empty document. Map nodes stay put, so the returned reference
        // survives later insertions.
        const auto [entry, is_new] = files_.try_emplace(name);
        if (is_new) {
            const auto text = host().saves.read(name);
            if (text) {
                entry->second.document = IniDocument(*text);
            } else if (host().saves.exists(name)) {
                entry->second.left_alone = true;
                fmt::print(stderr,
                           "ossuvel: cannot read {}; it is left as it is, and this run keeps its changes "
                           "in memory.\n",
                           name);
            }
        }
        return entry->second;
    }

    // A file whose write fails stays unsaved, so the next commit tries it again.
    void commit() {
        // Batches nest: with two open, ending the inner one leaves the count at 1, and only the
        // outer end writes.
        if (open_batches_ > 0) return;
        for (auto& [name, entry] : files_) {
            if (!entry.unsaved || entry.left_alone) continue;
            entry.unsaved = !host().saves.write(name, entry.document.text());
            if (entry.unsaved && !std::exchange(failure_logged_, true)) {
                fmt::print(stderr, "ossuvel: cannot save {}; progress is kept in memory for now.\n", name);
            }
        }
    }

    std::map<std::string, Entry> files_;
    int open_batches_ = 0;
    bool failure_logged_ = false;
};

SaveCache& cache() {
    return record<SaveCache>();
}

// Empty when absent: no value is valid as an empty text.
std::string_view read_text(const SavePlace& place) {
    return cache().document(place.file).get(place.section.text(), place.key.text()).value_or("");
}

std::optional<double> real_in(std::string_view text, SaveRange range) {
    const auto number = parse_number(text);
    if (!number || *number < range.low || *number > range.high) return std::nullopt;
    return number;
}

std::optional<int> whole_in(std::string_view text, SaveRange range) {
    const auto number = real_in(text, range);
    // The range is checked first, so the cast fits an int as long as the key's bounds do; 2.5 is
    // refused, not rounded.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

// The open slot is looked up at each call, so the same constant key moves to other files when
// playersave changes.
std::string SaveFile::name() const {
    if (slot == installation) return fmt::format("{}.ini", base);
    return fmt::format("{}{}.ini", base, slot == open_slot ? save_slot().playersave : slot);
}

std::string SaveName::text() const {
    return fmt::format("{}{}{}", prefix, number ? std::to_string(*number) : "", suffix);
}

namespace save_detail {

std::optional<double> read_real(const SavePlace& place, SaveRange range) {
    return real_in(read_text(place), range);
}

std::optional<int> read_whole(const SavePlace& place, SaveRange range) {
    return whole_in(read_text(place), range);
}

std::optional<int> read_spelling(const SavePlace& place, std::span<const std::string_view> spellings) {
    const auto text = read_text(place);
    const auto found = std::ranges::find(spellings, text);
    // The index is the enumeration's value: a rival stored as "0" is found at 1, hunger. An empty
    // spelling marks a value with no stored form, so an absent key must not match it.
    if (text.empty() || found == spellings.end()) return std::nullopt;
    return static_cast<int>(found - spellings.begin());
}

std::optional<char> read_letter(const SavePlace& place) {
    const auto text = read_text(place);
    if (text.size() != 1) return std::nullopt;
    if (text[0] >= 'A' && text[0] <= 'Z') return text[0];
    if (text[0] >= 'a' && text[0] <= 'z') return static_cast<char>(text[0] - 'a' + 'A');
    return std::nullopt;
}

void write_text(const SavePlace& place, std::string_view text) {
    cache().change(place.file,
                   [&](IniDocument& ini) { return ini.set(place.section.text(), place.key.text(), text); });
}

void write_real(const SavePlace& place, double number) {
    write_text(place, fmt::to_string(number));
}

void erase_key(const SavePlace& place) {
    cache().change(place.file,
                   [&](IniDocument& ini) { return ini.erase(place.section.text(), place.key.text()); });
}

void erase_section(const SavePlace& place) {
    cache().change(place.file, [&](IniDocument& ini) { return ini.erase_section(place.section.text()); });
}

bool has_section(const SavePlace& place) {
    return cache().document(place.file).has_section(place.section.text());
}

} // namespace save_detail

std::vector<int> load(const SaveList& key) {
    std::vector<int> numbers;
    for (auto rest = read_text(key.place); !rest.empty();) {
        const auto entry = rest.substr(0, rest.find(list_separator));
        if (const auto number = whole_in(entry, key.range)) numbers.push_back(*number);
        // Skips the entry and its separator, clipped for a last entry that has none: "3,x,7"
        // yields 3 and 7.
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
    }
    return numbers;
}

// Every entry ends in the separator, and an emptied list is the separator alone: it still counts as stored.
void store(const SaveList& key, const std::vector<int>& numbers) {
    save_detail::write_text(key.place,
                            fmt::format("{}{}", fmt::join(numbers, {&list_separator, 1}), list_separator));
}

bool is_stored(const SaveList& key) {
    return read_text(key.place) == std::string_view(&list_separator, 1) || !load(key).empty();
}

int add(const SaveKey<int>& key, int amount) {
    store(key, load(key) + amount);
    // Reading back gives the count as store() clamped it: 3 plus -5 returns 0 under the default
    // range.
    return load(key);
}

bool first_time(const SaveKey<bool>& flag) {
    if (load(flag)) return false;
    store(flag, true);
    return true;
}

void forget_file(const SaveFile& file) {
    cache().remove(file.name());
}

void erase_save_slot(int slot) {
    // An empty base leaves the bare ending: slot 100 gives "100.ini", which matches stats100.ini.
    // Pass a real slot number, since 0 would give ".ini", which ends every name built here.
    cache().remove_all_ending(SaveFile{"", slot}.name());
    // The status stands in a file shared by all slots, so the removal above does not take it.
    store(saves::slot_status(slot), SlotStatus::empty);
}

SaveBatch::SaveBatch() {
    cache().begin_batch();
}

SaveBatch::~SaveBatch() {
    cache().end_batch();
}

} // namespace ossuvel
