#pragma once

#include <string>

// The addresses the protocol talks to. A server base ("http://host:port") gives all of them with
// the paths the demo server and the real servers use.
struct ServerAddresses {
    std::string serverFace;
    std::string serverFaceNew;
    std::string payFace;
    std::string orderReturnUrl;
    std::string systemReturnUrl;
    std::string rechargeReturnUrl;

    static ServerAddresses fromBase(std::string base);
    // The protocol's current addresses.
    static ServerAddresses current();
    // Writes them into the protocol's settings.
    void apply() const;
};
