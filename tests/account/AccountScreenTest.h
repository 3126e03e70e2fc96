#pragma once

#include <string>

#include "support/ScreenFixture.h"

namespace tv {
class TextField;
}  // namespace tv

namespace tvtest {

// The screen fixture with what the account screens need: typing into a field as a person does
// (a tap gives it the keyboard), the demo server's fixed SMS code, the user 57 logged in.
class AccountScreenTest : public ScreenFixture {
protected:
    static constexpr int kUser = 57;
    static constexpr const char* kPayPassword = "123456";
    static constexpr const char* kSmsCode = "246810";

    void SetUp() override;

    // Deletes the last character of the field with the keyboard.
    void deleteBackward();
    // The demo server on loopback, its SMS codes fixed and kept off the console.
    void useAccountDemoServer();
};

}  // namespace tvtest
