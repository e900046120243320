#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Makes a file or folder read-only for as long as it lives, for the superuser too (who writes through permission
// bits): there it sets the immutable attribute with chattr, where the file system has one.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(std::filesystem::path path) : path_(std::move(path)) {
        if (geteuid() == 0) {
            applied_ = run("chattr +i");
            return;
        }
        std::error_code error;
        std::filesystem::permissions(path_,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove, error);
        applied_ = !error;
    }
    ~ReadOnlyPath() {
        if (!applied_) return;
        if (geteuid() == 0) {
            run("chattr -i");
            return;
        }
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     ignored);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    // False when the path could not be made read-only here (no chattr, or a file system without the attribute).
    bool applied() const { return applied_; }

private:
    bool run(const std::string& command) const {
        return std::system((command + " '" + path_.string() + "' 2>/dev/null").c_str()) == 0;
    }

    std::filesystem::path path_;
    bool applied_ = false;
};
