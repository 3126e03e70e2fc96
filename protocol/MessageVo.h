#pragma once

#include <string>

// One system message.
class MessageVo {
public:
    MessageVo();

    int id = 0;
    std::string createDate;
    std::string message;
    int type = 0;        // 0 system message
    std::string detail;  // filled only by the detail answer
    int status = 0;      // 0 unread
};
