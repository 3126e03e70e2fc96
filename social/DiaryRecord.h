#pragma once

#include <string>

// The diary the diary screens hand each other by pointer: the receiving screen copies it while
// it enters, so the record only has to live during the call that opens the screen.
struct DiaryRecord {
    int userType = 0;
    std::string orderId;
    int ownerId = 0;

    // Shows `viewId` with a copy of this record and drops `leaving` from the history.
    void openIn(int viewId, int leaving) const;
};
