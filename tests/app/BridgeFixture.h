#pragma once

#include <string>

#include "support/AppProtocolFixture.h"

namespace bridgetest {

// The protocol fixture with readers of the message box and a stored login, for the host bridge,
// the main scene and the application object.
class BridgeFixture : public tvtest::AppProtocolFixture {
protected:
    // The text of the message box on screen, or "" when none is shown.
    static std::string messageText();
    // A stored user id with a successful account check behind it.
    static void logIn(int userId);
};

}  // namespace bridgetest
