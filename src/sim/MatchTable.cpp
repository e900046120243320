/*
 * Opens the table with its header line; finish() flushes and tests the stream, whose error state
 * persists, so an earlier failed row surfaces there too.
 */
#include "sim/MatchTable.h"

#include <stdexcept>

#include "sim/MatchRow.h"

MatchTable::MatchTable(const std::string& path) : path_(path), file_(path, std::ios::trunc) {
    if (!file_) throw std::runtime_error("cannot write the table " + path_);
    file_ << MatchRow::header() << '\n';
}

void MatchTable::finish() {
    file_.flush();
    if (!file_) throw std::runtime_error("cannot write the table " + path_);
}
