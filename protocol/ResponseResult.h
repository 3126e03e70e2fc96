#pragma once

#include <string>

// The small result of plain result events. From a platform answer the code is 1 when its
// "result" is not 0.
class ResponseResult {
public:
    ResponseResult();
    ResponseResult(int code, std::string message);

    int code = 0;
    std::string message;
};
