#pragma once

#include <string>
#include <vector>

#include "protocol/IHandler.h"

// Registered for the stylist filter, whose answers need no parsing: it takes none.
class DarenListFilterHandler : public IHandler {
public:
    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};
