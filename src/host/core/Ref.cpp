/*
 * Balances table shares as Refs are copied, assigned and destroyed, and withdraws a recorded Ref
 * before it changes or dies.
 */
#include "host/core/Ref.h"

#include "host/core/CloneContext.h"

namespace host {

RefBase::RefBase(const RefBase& other) : handle_(other.handle_), table_(other.table_) {
    if (table_) table_->retain();
    reportCopy();
}

RefBase& RefBase::operator=(const RefBase& other) {
    if (this == &other) return *this;
    withdrawCopy();
    // The new share is taken before the old one is dropped, so a table common to both Refs cannot
    // reach zero in between.
    if (other.table_) other.table_->retain();
    if (table_) table_->release();
    handle_ = other.handle_;
    table_ = other.table_;
    reportCopy();
    return *this;
}

RefBase::~RefBase() {
    withdrawCopy();
    if (table_) table_->release();
}

void RefBase::reportCopy() {
    if (!table_) return;
    if (CloneContext* context = table_->copyInProgress()) context->recordCopiedRef(this);
}

void RefBase::withdrawCopy() {
    if (!table_) return;
    if (CloneContext* context = table_->copyInProgress()) context->forgetRef(this);
}

}  // namespace host
