#pragma once

namespace tv {

// Keeps libcurl's process-wide state initialised while it lives (libcurl counts the users).
class CurlGlobal {
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

}  // namespace tv
