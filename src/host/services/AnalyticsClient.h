#pragma once
#include "host/services/ProgressionStatus.h"

#include <optional>
#include <string>

namespace host {

// The analytics service: started once, then told when a level starts, is completed or is failed.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void initialize() = 0;
    // `progression` names the level; `score` goes with the event when the game has one.
    virtual void progressionEvent(ProgressionStatus status, const std::string& progression,
                                  std::optional<int> score) = 0;
};

}  // namespace host
