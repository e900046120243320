/*
 * Keeps tracked events in memory for a test to inspect.
 */
#pragma once
#include "host/services/AttributionClient.h"

#include <vector>

namespace host {

// Test double: remembers every tracked event.
class RecordingAttribution final : public AttributionClient {
public:
    struct TrackedEvent {
        std::string name;
        std::map<std::string, std::string> values;
        // Lets a test compare whole events: the name and every key and value must match.
        bool operator==(const TrackedEvent&) const = default;
    };

    void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    const std::vector<TrackedEvent>& events() const { return events_; }

private:
    std::vector<TrackedEvent> events_;  // oldest first
};

}  // namespace host
