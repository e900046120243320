#pragma once
#include <utility>

#include "host/core/SharedFields.h"

namespace host {

// A shared (static) game field: one value for the whole process that outlives scene loads.
// Declare as `inline static host::Shared<bool> isGameStarted{false};`.
template <class T>
class Shared {
public:
    explicit Shared(T initial) : value_(initial) {
        SharedFields::registerReset([this, initial] { value_ = initial; });
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }
    Shared& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    Shared& operator+=(T delta) {
        value_ += delta;
        return *this;
    }
    Shared& operator-=(T delta) {
        value_ -= delta;
        return *this;
    }

private:
    T value_;
};

}  // namespace host
