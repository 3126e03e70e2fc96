#include "platform/share/ShareKit.h"

#include "platform/share/DesktopShareKit.h"

namespace tv {
namespace {

std::unique_ptr<ShareKit>& kit() {
    static std::unique_ptr<ShareKit> instance;
    return instance;
}

ShareKit::Factory& factory() {
    static ShareKit::Factory make;
    return make;
}

std::unique_ptr<ShareKit> makeKit() {
    if (factory()) return factory()();
    return std::make_unique<DesktopShareKit>();
}

}  // namespace

ShareKit* ShareKit::create(const std::string& appKey) {
    if (!kit()) kit() = makeKit();
    if (kit()) kit()->setAppKey(appKey);
    return kit().get();
}

ShareKit* ShareKit::instance() { return kit().get(); }

void ShareKit::destroyInstance() { kit().reset(); }

void ShareKit::setFactory(Factory make) { factory() = std::move(make); }

}  // namespace tv
