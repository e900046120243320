/*
 * Clamps values on writing and reads them back as a fraction: 25 in 0 to 50 gives 0.5.
 */
#include "host/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace host {

void Slider::setValue(float value) { value_ = std::isnan(value) ? minValue : std::clamp(value, minValue, maxValue); }

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

}  // namespace host
