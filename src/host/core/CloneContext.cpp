#include "host/core/CloneContext.h"

#include <algorithm>

namespace host {
namespace {
CloneContext* activeContext = nullptr;
}

RefBase::RefBase(const RefBase& other) : handle_(other.handle_) {
    if (CloneContext* context = CloneContext::active()) context->recordCopiedRef(this);
}

RefBase::~RefBase() {
    if (CloneContext* context = CloneContext::active()) context->forgetRef(this);
}

CloneContext::CloneContext() : previous_(activeContext) { activeContext = this; }
CloneContext::~CloneContext() { activeContext = previous_; }

CloneContext* CloneContext::active() { return activeContext; }

void CloneContext::recordCopiedRef(RefBase* ref) { copiedRefs_.push_back(ref); }

void CloneContext::forgetRef(RefBase* ref) {
    copiedRefs_.erase(std::remove(copiedRefs_.begin(), copiedRefs_.end(), ref), copiedRefs_.end());
}

void CloneContext::mapHandle(Handle source, Handle copy) { sourceToCopy_[source] = copy; }

void CloneContext::retargetCopiedRefs() {
    for (RefBase* ref : copiedRefs_) {
        const auto found = sourceToCopy_.find(ref->handle());
        if (found != sourceToCopy_.end()) ref->retarget(found->second);
    }
    copiedRefs_.clear();
}

}  // namespace host
