#pragma once
#include <string>

namespace host {

// A sound by name; the front end synthesises or loads the samples for each name.
struct AudioClip {
    std::string name;
    bool isSet() const { return !name.empty(); }
};

}  // namespace host
