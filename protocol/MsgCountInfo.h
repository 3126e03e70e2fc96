#pragma once

// The message counts of the my page.
class MsgCountInfo {
public:
    MsgCountInfo();

    int myColMsgCount = 0;
    int myAccountMsgCount = 0;
    int mySystemMsgCount = 0;
};
