#pragma once
#include "host/store/Store.h"

namespace host {

// Keeps a batch of the store open for its lifetime: the sets made meanwhile are saved together when it ends (and
// the outermost batch ends), so that a crash between them cannot keep some and lose the others.
class StoreBatch {
public:
    explicit StoreBatch(Store& store) : store_(store) { store_.beginBatch(); }
    ~StoreBatch() { store_.endBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    Store& store_;
};

}  // namespace host
