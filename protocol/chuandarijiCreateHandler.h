#pragma once

#include <string>
#include <vector>

#include "protocol/IHandler.h"

// The answer to a diary composed on the model (136). The model parser, offered answers first,
// takes that command too, so this one only hears it when registered ahead of it.
class chuandarijiCreateHandler : public IHandler {
public:
    static constexpr const char* kSubmittedText = "提交成功";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};
