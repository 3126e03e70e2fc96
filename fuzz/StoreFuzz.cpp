// Feeds store files from outside to the settings store: the input is the file found in the
// writable directory; every kind of entry is read under the seed's keys, and one change makes
// the store write back what it loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzAppState.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"

namespace {

constexpr const char* kKeys[] = {"count", "flag", "name", "blob", ""};

void readAll(tv::KeyValueStore& store) {
    for (const char* key : kKeys) {
        store.hasKey(key);
        store.getInteger(key, -1);
        store.getBool(key, true);
        store.getString(key, "default");
        store.getData(key, {1, 2});
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tvfuzz::FuzzAppState::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path =
        tvfuzz::FuzzAppState::instance().writablePath() + tv::KeyValueStore::kFileName;
    tv::KeyValueStore::destroyInstance();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!tv::FileUtils::getInstance()->writeStringToFile(bytes, path)) return 0;
    tv::KeyValueStore& store = *tv::KeyValueStore::getInstance();
    readAll(store);
    store.setString("name", "written back");
    tv::KeyValueStore::destroyInstance();
    readAll(*tv::KeyValueStore::getInstance());
    return 0;
}
