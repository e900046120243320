#pragma once

namespace host {

// The haptic patterns the game plays.
enum class HapticPreset { LightImpact, HeavyImpact };

}  // namespace host
