/*
 * Counts social calls; with Completion::Delayed, initialize returns while the client is still not
 * ready.
 */
#include "host/services/RecordingSocial.h"

namespace host {

RecordingSocial::RecordingSocial(Completion completion) : completion_(completion) {}

void RecordingSocial::activateApp() { ++activateAppCount_; }

void RecordingSocial::startInitialization() {
    ++initializeCount_;
    if (completion_ == Completion::Immediate) {
        completeInitialization();
    }
}

}  // namespace host
