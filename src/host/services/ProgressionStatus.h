#pragma once

namespace host {

// Stage of a level reported to analytics.
enum class ProgressionStatus { Start, Complete, Fail };

}  // namespace host
