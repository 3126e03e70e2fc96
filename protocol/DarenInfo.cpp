/*
 * Creates the shared record on first use and registers how it is reset.
 */
#include "protocol/DarenInfo.h"

#include "platform/engine/ProcessState.h"

DarenInfo::DarenInfo() = default;

DarenInfo* DarenInfo::getInstance() {
    static DarenInfo instance;
    // The reset assigns into the same object, so pointers handed out earlier stay valid.
    tv::ProcessState::addReset("DarenInfo", [] { *getInstance() = DarenInfo(); });
    return &instance;
}
