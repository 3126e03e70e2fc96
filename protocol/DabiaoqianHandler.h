#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

// The answer to the upload of a clipped garment.
class DabiaoqianHandler : public IHandler {
public:
    // The answer's "upLoadMsg" on success, else 0.
    static constexpr EventKey<int> kDabiaoqianSuccess{"DABIAOQIAN_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};
