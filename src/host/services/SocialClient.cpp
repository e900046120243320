/*
 * Stores the game's callbacks and runs them as the derived client reports progress.
 */
#include "host/services/SocialClient.h"

#include <utility>

namespace host {

void SocialClient::initialize(InitializedCallback onInitialized, VisibilityCallback onVisibilityChanged) {
    onInitialized_ = std::move(onInitialized);
    onVisibilityChanged_ = std::move(onVisibilityChanged);
    // Must come last: a client may complete inside this call and needs the callback.
    startInitialization();
}

void SocialClient::reportVisibility(bool shown) {
    if (onVisibilityChanged_) {
        onVisibilityChanged_(shown);
    }
}

void SocialClient::completeInitialization() {
    // Set first, so the callback can tell success from failure through isInitialized().
    initialized_ = true;
    if (onInitialized_) {
        onInitialized_();
    }
}

void SocialClient::failInitialization() {
    if (onInitialized_) {
        onInitialized_();
    }
}

}  // namespace host
