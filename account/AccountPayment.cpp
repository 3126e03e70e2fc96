/*
 * Shows the panel first and then hands it the order, since setInfo needs the live view.
 */
#include "account/AccountPayment.h"

#include "account/ZelvorAccountPayView.h"
#include "app/ViewManger.h"

bool AccountPayment::openSubAccountPanel(int amount, const std::string& orderId) {
    auto* panel = dynamic_cast<ZelvorAccountPayView*>(
        ViewManger::getInstance()->showPanel(ViewId::ZelvorAccountPayView));
    // Also taken when the view shown is of another class.
    if (!panel) return false;
    panel->setInfo(amount, orderId);
    return true;
}
