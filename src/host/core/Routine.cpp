/*
 * Gives a coroutine one owner that destroys it; moving empties the source, and an exception
 * escaping a routine ends the program.
 */
#include "host/core/Routine.h"

#include <cstdio>
#include <exception>

namespace host {

void Routine::promise_type::unhandled_exception() {
    std::fputs("a timed routine threw an exception\n", stderr);
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (coroutine_) coroutine_.destroy();
        coroutine_ = std::exchange(other.coroutine_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

}  // namespace host
