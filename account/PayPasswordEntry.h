#pragma once

#include <memory>
#include <string>

#include "account/PayPasswordBoxes.h"

class ViewBase;
namespace tv {
class Widget;
}  // namespace tv

// The pay password of the account payment (view 105 and panel 86): the six boxes of a layout
// row and the payment request with what they hold. A password that is not six digits sends
// nothing; a payment already on its way (3090, then its record 309) is never sent twice.
class PayPasswordEntry {
public:
    static constexpr const char* kRow = "Panel_1/Panel_mima";
    static constexpr const char* kWrongText = "支付密码错误";

    // Finds the boxes of `kRow` below the view's root and puts the hidden field there.
    explicit PayPasswordEntry(const ViewBase& view);

    // Sends the account payment of `orderId` for the logged-in user; false when nothing went.
    bool pay(const std::string& orderId, int orderType);
    static bool isPaying();

    PayPasswordBoxes& boxes() { return *m_boxes; }

private:
    std::unique_ptr<PayPasswordBoxes> m_boxes;
};
