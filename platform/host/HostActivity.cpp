/*
 * Keeps the current host in one function-local static; a dying host clears it only while it is
 * still the registered one.
 */
#include "platform/host/HostActivity.h"

namespace tv {
namespace {

HostActivity*& currentHost() {
    static HostActivity* host = nullptr;
    return host;
}

}  // namespace

HostActivity::~HostActivity() {
    if (currentHost() == this) currentHost() = nullptr;
}

void HostActivity::setCurrent(HostActivity* host) { currentHost() = host; }

HostActivity* HostActivity::current() { return currentHost(); }

}  // namespace tv
