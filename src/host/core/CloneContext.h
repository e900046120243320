#pragma once
#include <map>
#include <vector>

#include "host/core/Ref.h"

namespace host {

// Active in its engine's handle table while a template hierarchy is copied: collects every Ref copied into the new
// components and, once the whole copy exists, points those that referred into the source hierarchy at the copy.
class CloneContext {
public:
    explicit CloneContext(HandleTable& table);
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void recordCopiedRef(RefBase* ref);
    void forgetRef(RefBase* ref);
    void mapHandle(Handle source, Handle copy);
    void retargetCopiedRefs();

private:
    HandleTable* table_;
    CloneContext* previous_;
    std::vector<RefBase*> copiedRefs_;
    std::map<Handle, Handle> sourceToCopy_;
};

}  // namespace host
