/*
 * Gives a test its own folder on disk for as long as a local object lives: construction empties
 * and creates the folder, destruction deletes it. The path is worked out once, from the running
 * test's name and the process id, so two objects alive in one test would share a folder and the
 * second would empty it. The static read and write helpers pass bytes through unchanged.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// A fresh, empty folder for one test, named after the test and removed afterwards; plus whole-file read and write.
class DataFolderScratch {
public:
    DataFolderScratch() : path_(uniquePath()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~DataFolderScratch() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolderScratch(const DataFolderScratch&) = delete;
    DataFolderScratch& operator=(const DataFolderScratch&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(std::string_view name) const { return (path_ / name).string(); }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::filesystem::path& file, std::string_view bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    static std::filesystem::path uniquePath() {
        // This is null outside a running test, so the object has to be created in a test or its
        // fixture, not at namespace scope.
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(getpid());
        for (char& character : name) {
            // Names of parameterised tests contain slashes, which would turn into nested folders:
            // `Suite/0.Name` becomes `Suite_0.Name`.
            if (character == '/') {
                character = '_';
            }
        }
        return std::filesystem::path(testing::TempDir()) / "crowd-host" / name;
    }

    std::filesystem::path path_;
};
