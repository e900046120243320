/*
 * Contexts nest like a stack through the handle table; each gathers copied references and
 * source-to-copy handle pairs until one final pass joins the two.
 */
#include "host/core/CloneContext.h"

#include <algorithm>

namespace host {

CloneContext::CloneContext(HandleTable& table) : table_(&table), previous_(table.copyInProgress()) {
    table.setCopyInProgress(this);
}

CloneContext::~CloneContext() { table_->setCopyInProgress(previous_); }

void CloneContext::recordCopiedRef(RefBase* ref) { copiedRefs_.push_back(ref); }

// The list holds raw pointers, so a reference that goes away before retargeting must be taken out
// first.
void CloneContext::forgetRef(RefBase* ref) {
    copiedRefs_.erase(std::remove(copiedRefs_.begin(), copiedRefs_.end(), ref), copiedRefs_.end());
}

void CloneContext::mapHandle(Handle source, Handle copy) { sourceToCopy_[source] = copy; }

void CloneContext::retargetCopiedRefs() {
    for (RefBase* ref : copiedRefs_) {
        const auto found = sourceToCopy_.find(ref->handle());
        // A handle without a mapping points outside the copied hierarchy, so that reference keeps
        // its target.
        if (found != sourceToCopy_.end()) ref->retarget(found->second);
    }
    copiedRefs_.clear();
}

}  // namespace host
