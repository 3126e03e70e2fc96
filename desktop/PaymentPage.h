#pragma once

#include <functional>
#include <string>

// The payment page as the desktop shows it: fetched from the server (whose page takes the money
// as it is shown) through the engine's HTTP client, so the answer comes back on a later frame.
class PaymentPage {
public:
    // `closed` runs on the main thread once the page has answered or failed.
    static void open(const std::string& url, std::function<void()> closed);
};
