/*
 * Keeps the process's one kit and its factory in function-local statics, which are built on first
 * use and so do not depend on static initialization order.
 */
#include "platform/share/ShareKit.h"

#include "platform/engine/ProcessState.h"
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
    if (!kit()) {
        kit() = makeKit();
        ProcessState::created("ShareKit", &ShareKit::destroyInstance);
    }
    // A factory may hand back null; create then returns null too.
    if (kit()) kit()->setAppKey(appKey);
    return kit().get();
}

ShareKit* ShareKit::instance() { return kit().get(); }

void ShareKit::destroyInstance() { kit().reset(); }

void ShareKit::setFactory(Factory make) {
    // Only a non-empty factory registers a reset, so the reset's own call with {} does not
    // register another.
    if (make) ProcessState::addReset("ShareKit factory", [] { setFactory({}); });
    factory() = std::move(make);
}

}  // namespace tv
