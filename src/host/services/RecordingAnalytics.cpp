/*
 * Counts initializations and keeps progression events in call order, repeats included, without
 * checking that initialize came first.
 */
#include "host/services/RecordingAnalytics.h"

namespace host {

void RecordingAnalytics::initialize() { ++initializeCount_; }

void RecordingAnalytics::progressionEvent(ProgressionStatus status, const std::string& progression,
                                          std::optional<int> score) {
    progressions_.push_back({status, progression, score});
}

}  // namespace host
