#pragma once
#include "host/core/Component.h"

namespace host {

// A UI slider (health bars). The value always stays within [minValue, maxValue]; a value that is not
// a number is stored as minValue, so the bar never shows something undefined.
class Slider : public ComponentOf<Slider> {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float value() const { return value_; }
    void setValue(float value);
    // Fill fraction for drawing, 0..1.
    float normalizedValue() const;

private:
    float value_ = 1.0f;
};

}  // namespace host
