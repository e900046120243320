#pragma once
#include "host/services/SocialClient.h"

namespace host {

// Test double: counts calls and, when made with Completion::Delayed, stays uninitialised until the test calls
// completeInitialization.
class RecordingSocial final : public SocialClient {
public:
    enum class Completion { Immediate, Delayed };

    explicit RecordingSocial(Completion completion = Completion::Immediate);

    void activateApp() override;
    using SocialClient::completeInitialization;
    using SocialClient::failInitialization;

    int initializeCount() const { return initializeCount_; }
    int activateAppCount() const { return activateAppCount_; }

private:
    void startInitialization() override;

    Completion completion_;
    int initializeCount_ = 0;
    int activateAppCount_ = 0;
};

}  // namespace host
