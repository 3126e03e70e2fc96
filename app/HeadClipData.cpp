/*
 * Defines the shared crop record and registers the reset that empties it.
 */
#include "app/HeadClipData.h"

#include "platform/engine/ProcessState.h"

HeadClipData headclipdata;

namespace {

[[maybe_unused]] const bool kResetRegistered =
    (tv::ProcessState::addReset("headclipdata", [] { headclipdata = HeadClipData(); }), true);

}  // namespace
