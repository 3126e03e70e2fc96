#pragma once

#include <string>

// Server addresses and the other built-in values of the protocol, set when the library is loaded
// and changeable at run time (the desktop program points them at its local servers, tests at
// theirs). Either scheme, http or https, may be used.

// The app server's result endpoint; upload addresses append a path word to it.
extern std::string SERVER_FACE;
// The account and payment platform's base address, ending in "/".
extern std::string SERVER_FACE_NEW;
// The platform's payment page.
extern std::string PAY_FACE;
// Where the payment page sends the user back: after an order, after a system payment, after a
// recharge.
extern std::string ORDER_RETURN_URL;
extern std::string SYSTEM_RETURN_URL;
extern std::string RECHARGE_RETURN_URL;
// Six digits the account payment record carries in place of the pay password.
extern std::string PAY_PASSWORD_PLACEHOLDER;

// Puts every setting of this unit back to its default.
void resetProtocolConfig();
