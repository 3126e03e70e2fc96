#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

// The answer to a feedback or complaint.
class AboutyijianHandler : public IHandler {
public:
    static constexpr EventKey<int> kYijianFankuiRes{"YIJIAN_FANKUI_RES"};  // the code, 1
    static constexpr const char* kSubmittedText = "提交成功";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};
