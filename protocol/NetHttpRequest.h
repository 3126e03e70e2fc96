#pragma once

#include <string>

#include "platform/network/HttpRequest.h"

// A request of the transport: the HTTP request plus the command triple that routes its answer
// (the text tag is the HTTP request's own tag).
class NetHttpRequest : public tv::HttpRequest {
public:
    NetHttpRequest(Method method, std::string url);

    void setMainCMD(int mainCMD) { m_mainCMD = mainCMD; }
    int mainCMD() const { return m_mainCMD; }
    void setSubCMD(int subCMD) { m_subCMD = subCMD; }
    int subCMD() const { return m_subCMD; }

private:
    int m_mainCMD = -1;
    int m_subCMD = -1;
};
