#pragma once
#include <fstream>
#include <string>

// The file of the runner's table (--csv): the header line of MatchRow, then the rows the run writes to rows().
class MatchTable {
public:
    // Creates or empties `path` and writes the header. Throws std::runtime_error naming the file when it cannot be
    // written.
    explicit MatchTable(const std::string& path);

    std::ostream& rows() { return file_; }
    // Writes what is buffered; throws std::runtime_error naming the file when it could not be written.
    void finish();

private:
    std::string path_;
    std::ofstream file_;
};
