/*
 * Keeps analytics calls in memory so that a test can compare them with what it expects.
 */
#pragma once
#include "host/services/AnalyticsClient.h"

#include <vector>

namespace host {

// Test double: remembers every analytics call.
class RecordingAnalytics final : public AnalyticsClient {
public:
    struct Progression {
        ProgressionStatus status;
        std::string progression;
        std::optional<int> score;
        // Compares all three members; a missing score differs from a score of 0.
        bool operator==(const Progression&) const = default;
    };

    void initialize() override;
    void progressionEvent(ProgressionStatus status, const std::string& progression, std::optional<int> score) override;

    int initializeCount() const { return initializeCount_; }
    // A live view: later events show up in it, but may invalidate references to its elements.
    const std::vector<Progression>& progressions() const { return progressions_; }

private:
    int initializeCount_ = 0;
    std::vector<Progression> progressions_;  // oldest first
};

}  // namespace host
