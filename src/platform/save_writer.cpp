/*
 * Turns writes and removals into entries in known_, the newest contents by name, and names in
 * waiting_, which one thread takes from the front and carries out on the storage beneath. mutex_
 * guards these, failed_ and the flags, and is let go during disk work, so that handing over a
 * change does not wait for the disk. Reads are answered from known_ ahead of the storage; a null
 * pointer there marks a removed file.
 */
#include "platform/save_writer.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace ossuvel {

SaveWriter::SaveWriter(Storage& files)
    : files_(files), folder_(files.folder_identity()), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    // Gives failed changes a last try as well.
    flush();
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

// A file that no change was handed over for is read from the storage beneath, outside the lock: the writer
// touches only files that changes were handed over for, and only the thread that reads hands them over.
std::optional<std::string> SaveWriter::read(std::string_view name) const {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto file = known_.find(name); file != known_.end())
            return file->second ? std::optional(*file->second) : std::nullopt;
    }
    auto contents = files_.read(name);
    if (contents) {
        const std::scoped_lock lock(mutex_);
        known_.try_emplace(std::string(name), std::make_shared<const std::string>(*contents));
    }
    return contents;
}

bool SaveWriter::exists(std::string_view name) const {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto file = known_.find(name); file != known_.end()) return file->second != nullptr;
    }
    return files_.exists(name);
}

bool SaveWriter::write(std::string_view name, std::string_view contents) {
    hand_over(name, std::make_shared<const std::string>(contents));
    return true;
}

bool SaveWriter::remove(std::string_view name) {
    hand_over(name, nullptr);
    return true;
}

std::vector<std::string> SaveWriter::list() const {
    auto names = files_.list();
    const std::scoped_lock lock(mutex_);
    for (const auto& [name, contents] : known_) {
        if (name.find('/') != std::string::npos) continue;
        // The search counts on the storage's list being sorted, and inserting at the place found
        // keeps it so.
        const auto place = std::ranges::lower_bound(names, name);
        const bool listed = place != names.end() && *place == name;
        if (contents && !listed) names.insert(place, name);
        if (!contents && listed) names.erase(place);
    }
    return names;
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    retry_failed();
    work_.notify_one();
    // The writer takes a name off waiting_ before writing it, so an empty queue alone does not
    // mean done. Failures go to failed_ instead of back into the queue, so a failing disk does not
    // keep this waiting.
    done_.wait(lock, [&] { return waiting_.empty() && !writing_; });
}

void SaveWriter::hand_over(std::string_view name, Contents contents) {
    {
        const std::scoped_lock lock(mutex_);
        known_.insert_or_assign(std::string(name), std::move(contents));
        // Changes to a, b and a again, made while the writer is busy with another file, leave a
        // and b waiting: a is written once, with its second contents.
        if (std::ranges::find(waiting_, name) == waiting_.end()) waiting_.emplace_back(name);
        retry_failed();
    }
    work_.notify_one();
}

// With the lock held.
void SaveWriter::retry_failed() {
    for (const std::string& name : failed_) {
        if (std::ranges::find(waiting_, name) == waiting_.end()) waiting_.push_back(name);
    }
    failed_.clear();
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        work_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        // Empty here only when stopping, so names still waiting are worked off before the thread
        // ends.
        if (waiting_.empty()) return;
        const std::string name = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool done = carry_out(name);
        lock.lock();
        writing_ = false;
        if (!done) {
            failed_.insert(name);
            if (!std::exchange(failure_said_, true))
                fmt::print(stderr, "ossuvel: cannot save {}; progress is kept in memory for now.\n", name);
        }
        if (waiting_.empty()) done_.notify_all();
    }
}

bool SaveWriter::carry_out(const std::string& name) {
    // folder_ needs no lock: once constructed, only the writer's thread uses it.
    if (files_.folder_identity() != folder_) write_again_whole_folder();
    Contents contents;
    {
        const std::scoped_lock lock(mutex_);
        // Entries are never erased from known_, so at() finds the name. The shared pointer keeps
        // the text alive if a new change replaces the entry during the write.
        contents = known_.at(name);
    }
    const bool done = contents ? files_.write(name, *contents) : files_.remove(name);
    // After a failure the old identity stays, so a changed folder is noticed again at the next
    // change.
    if (done) folder_ = files_.folder_identity();
    return done;
}

// The folder is not the one that the files were written to: each that this run knows goes into it again.
void SaveWriter::write_again_whole_folder() {
    std::vector<std::pair<std::string, Contents>> files;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& [name, contents] : known_) {
            if (contents) files.emplace_back(name, contents);
        }
    }
    std::vector<std::string> failed;
    for (const auto& [name, contents] : files) {
        if (!files_.write(name, *contents)) failed.push_back(name);
    }
    const std::scoped_lock lock(mutex_);
    // Set aside until the next change or flush puts them back in waiting_.
    failed_.insert(failed.begin(), failed.end());
}

SaveFolder::SaveFolder(std::filesystem::path path) : disk(std::move(path)) {
    disk.remove_abandoned_files();
}

} // namespace ossuvel
