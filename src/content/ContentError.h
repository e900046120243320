#pragma once
#include <stdexcept>
#include <string>

// A level data file that cannot be used: missing, not valid JSON, or not what the scene builders expect. The one
// message names the file, the place in it (a JSON path such as $.rivals.crowds[2].color, or the line and column of
// a syntax error) and what was expected there.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string place, std::string expected);

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& expected() const { return expected_; }

private:
    std::string file_;
    std::string place_;
    std::string expected_;
};
