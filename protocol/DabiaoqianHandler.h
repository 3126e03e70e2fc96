#pragma once

#include <string>
#include <vector>

#include "protocol/IHandler.h"

// The answer to the upload of a clipped garment.
class DabiaoqianHandler : public IHandler {
public:
    // The data word itself holds an int: the answer's "upLoadMsg" on success, else 0.
    static constexpr const char* kDabiaoqianSuccess = "DABIAOQIAN_SUCCESS";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The int an event of this parser carries in its data word.
    static int valueOf(void* data);
};
