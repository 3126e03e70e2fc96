#pragma once

#include <cstdint>
#include <optional>

// Lets one request of a button run at a time: a second tap while the first request has no
// answer sends nothing. The gate opens again with the answer, or by itself once the transport
// would have given up on the request.
class RequestGate {
public:
    static constexpr uint32_t kGiveUpMs = 30000;

    // True (and the gate closes) when no request of this gate is running.
    bool tryPass();
    void reopen() { m_since.reset(); }
    bool isRunning() const;

private:
    std::optional<uint32_t> m_since;
};
