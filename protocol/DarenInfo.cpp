#include "protocol/DarenInfo.h"

DarenInfo::DarenInfo() = default;

DarenInfo* DarenInfo::getInstance() {
    static DarenInfo instance;
    return &instance;
}
