#pragma once
#include <cstdint>
#include <string_view>

// The 64-bit FNV-1a hash of a stream of bytes: a fast checksum that tells changed or damaged data apart (not a
// defence against deliberate forgery). Changing any one byte always changes the value.
class Fnv1a {
public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            value_ ^= static_cast<unsigned char>(byte);
            value_ *= prime;
        }
    }
    uint64_t value() const { return value_; }

private:
    static constexpr uint64_t prime = 0x100000001b3ULL;
    uint64_t value_ = 0xcbf29ce484222325ULL;  // the offset basis
};
