#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace ossuvel {

// An empty folder that is removed, with all that is in it, at the end of its scope.
class TemporaryFolder {
public:
    // Made by this test alone: a folder of that name that was there already is never taken.
    TemporaryFolder() {
        std::random_device entropy;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = std::filesystem::temp_directory_path() / ("ossuvel-" + std::to_string(entropy()));
            std::error_code error;
            if (std::filesystem::create_directory(path_, error)) {
                std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace ossuvel
