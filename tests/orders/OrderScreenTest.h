#pragma once

#include <string>

#include "support/ScreenFixture.h"

namespace tv::demo {
class OrderBook;
}  // namespace tv::demo

namespace tvtest {

// The screen fixture with what the order screens need: typing as a person does, a photo picked
// from the host's album, and the demo server's order book with the payments it took.
class OrderScreenTest : public ScreenFixture {
protected:
    static constexpr int kUser = 57;
    static constexpr int kStylist = 58;
    static constexpr int kCelebrity = 59;
    static constexpr int kFreeStylist = 1005;
    static constexpr const char* kPayPassword = "123456";

    // Opens the chooser by tapping `frame`, picks the album and answers as the host with a
    // picture file written for the purpose; waits out the delay. The file's path.
    std::string pickPhoto(const std::string& frame, const std::string& fileName = "photo.png");
    // The demo server's orders, with what the payment ledger was paid for marked paid.
    tv::demo::OrderBook& book();
};

}  // namespace tvtest
