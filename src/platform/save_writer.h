#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "platform/disk_storage.h"

namespace ossuvel {

// Files written on a thread of their own, so that no frame waits for the disk. Changes are carried out in the
// order given, each as the storage beneath carries it out; a change that still waits when its file changes
// again is carried out with the later contents, in its place. Reads, lists and tests of existence answer at
// once as if every change were done. A change that fails is tried again with the next one, and the first
// failure is said. Should the folder vanish, or another be made in its place, the next change first writes
// again every file that this run has read or written. What waits is written before the writer goes.
class SaveWriter : public Storage {
public:
    explicit SaveWriter(Storage& files);
    ~SaveWriter() override;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view contents) override;
    bool remove(std::string_view name) override;
    std::vector<std::string> list() const override;
    std::optional<std::uint64_t> folder_identity() const override { return files_.folder_identity(); }

    // Returns once every change handed over so far has been tried.
    void flush();

private:
    // A file as this run last read or changed it; none once removed.
    using Contents = std::shared_ptr<const std::string>;

    void hand_over(std::string_view name, Contents contents);
    void retry_failed();
    void run();
    bool carry_out(const std::string& name);
    void write_again_whole_folder();

    Storage& files_;
    mutable std::mutex mutex_;
    std::condition_variable work_; // for the writer
    std::condition_variable done_; // for those who flush
    mutable std::map<std::string, Contents, std::less<>> known_;
    std::deque<std::string> waiting_;
    std::set<std::string> failed_;
    bool writing_ = false;
    bool stopping_ = false;
    bool failure_said_ = false;
    std::optional<std::uint64_t> folder_; // as the writer last left it
    std::thread thread_;                  // last, as it starts at once
};

// The player's folder of saves as the game keeps it: swept of what killed writers left behind, and written by
// a SaveWriter.
struct SaveFolder {
    explicit SaveFolder(std::filesystem::path path);

    DiskStorage disk;
    SaveWriter writer{disk};
};

} // namespace ossuvel
