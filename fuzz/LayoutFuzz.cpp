// Feeds layout files from outside to the layout reader; the tree it builds is dropped with the
// next frame's autorelease drain.
#include <cstdint>
#include <string>

#include "fuzz/FuzzAppState.h"
#include "platform/ui/LayoutReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tvfuzz::FuzzAppState::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tv::LayoutReader::getInstance()->widgetFromString(text, "fuzz input");
    tvfuzz::FuzzAppState::instance().step();
    return 0;
}
