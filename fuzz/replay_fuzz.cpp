// Feeds each input, as the bytes of a replay file, to the replay reader. The reader may refuse the bytes with a
// ReplayError; any other exception, a crash, undefined behaviour or a leak is a fault of the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/replay/ReplayError.h"
#include "host/replay/ReplayReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        host::ReplayReader::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz-input");
    } catch (const host::ReplayError&) {
        // the reader refused the bytes as it should
    }
    return 0;
}
