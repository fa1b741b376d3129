// Feeds arbitrary text to the input-script reader: it refuses or accepts, never reads past the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platformReset();
    const std::string text(reinterpret_cast<const char*>(data), size > 8192 ? 8192 : size);
    size_t lines = 1;
    for (char c : text)
        if (c == '\n') ++lines;
    std::string error;
    if (!scriptLoad(text.c_str(), "fuzz", &error)) {
        if (error.rfind("fuzz:", 0) != 0 || scriptLoaded()) std::abort();
        return 0;
    }
    // Every event is a line of its own, after the seed.
    if (!scriptLoaded() || scriptEventsTotal() < 0 || static_cast<size_t>(scriptEventsTotal()) >= lines)
        std::abort();
    if (scriptPending() != scriptEventsTotal() || scriptEventsUsed() != 0) std::abort();
    return 0;
}
