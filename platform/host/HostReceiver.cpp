/*
 * Holds the registered receiver in one function-local static; the destructor's check keeps a
 * replaced receiver from unregistering its successor.
 */
#include "platform/host/HostReceiver.h"

namespace tv {
namespace {

HostReceiver*& currentReceiver() {
    static HostReceiver* receiver = nullptr;
    return receiver;
}

}  // namespace

HostReceiver::~HostReceiver() {
    if (currentReceiver() == this) currentReceiver() = nullptr;
}

void HostReceiver::setCurrent(HostReceiver* receiver) { currentReceiver() = receiver; }

HostReceiver* HostReceiver::current() { return currentReceiver(); }

}  // namespace tv
