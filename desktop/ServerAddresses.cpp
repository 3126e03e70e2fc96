/*
 * Moves the six server addresses between a value and the protocol's global variables. fromBase()
 * derives them all from one base, current() reads the globals and apply() overwrites them, so a
 * value taken with current() can put them back later.
 */
#include "desktop/ServerAddresses.h"

#include "protocol/ProtocolConfig.h"

ServerAddresses ServerAddresses::fromBase(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    ServerAddresses addresses;
    addresses.serverFace = base + "/app/reqApp/result/";
    addresses.serverFaceNew = base + "/";
    addresses.payFace = base + "/api/transaction/baofu/pay";
    addresses.orderReturnUrl = base + "/qx/app/reqApp/payment/dpcallback";
    addresses.systemReturnUrl = base + "/qx/app/reqApp/payment/syscallback";
    addresses.rechargeReturnUrl = base + "/qx/app/reqApp/payment/dpcallback";
    return addresses;
}

ServerAddresses ServerAddresses::current() {
    // Filled by position, so the order here must follow the order of the fields.
    return {SERVER_FACE,      SERVER_FACE_NEW,   PAY_FACE,
            ORDER_RETURN_URL, SYSTEM_RETURN_URL, RECHARGE_RETURN_URL};
}

void ServerAddresses::apply() const {
    SERVER_FACE = serverFace;
    SERVER_FACE_NEW = serverFaceNew;
    PAY_FACE = payFace;
    ORDER_RETURN_URL = orderReturnUrl;
    SYSTEM_RETURN_URL = systemReturnUrl;
    RECHARGE_RETURN_URL = rechargeReturnUrl;
}
