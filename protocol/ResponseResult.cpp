/*
 * The message is taken by value and moved into place.
 */
#include "protocol/ResponseResult.h"

#include <utility>

ResponseResult::ResponseResult() = default;

ResponseResult::ResponseResult(int code, std::string message)
    : code(code), message(std::move(message)) {}
