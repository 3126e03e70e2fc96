/*
 * Holds the protocol's changeable settings and their defaults. Each default is a constant used
 * twice, once to initialize the global string and once in the reset, so the two can't drift apart.
 * A new setting needs its constant, its definition and a line in the reset.
 */
#include "protocol/ProtocolConfig.h"

namespace {

constexpr const char* kServerFace = "http://127.0.0.1:8080/app/reqApp/result/";
constexpr const char* kServerFaceNew = "http://127.0.0.1:8081/";
constexpr const char* kPayFace = "http://127.0.0.1:8081/api/transaction/baofu/pay";
constexpr const char* kOrderReturnUrl = "http://127.0.0.1:8080/qx/app/reqApp/payment/dpcallback";
constexpr const char* kSystemReturnUrl = "http://127.0.0.1:8080/qx/app/reqApp/payment/syscallback";
constexpr const char* kRechargeReturnUrl = "http://127.0.0.1:8082/qx/app/reqApp/payment/dpcallback";
constexpr const char* kPayPasswordPlaceholder = "730592";

}  // namespace

std::string SERVER_FACE = kServerFace;
std::string SERVER_FACE_NEW = kServerFaceNew;
std::string PAY_FACE = kPayFace;
std::string ORDER_RETURN_URL = kOrderReturnUrl;
std::string SYSTEM_RETURN_URL = kSystemReturnUrl;
std::string RECHARGE_RETURN_URL = kRechargeReturnUrl;
std::string PAY_PASSWORD_PLACEHOLDER = kPayPasswordPlaceholder;

// Overwrites changes made at run time; copies of a setting taken earlier keep their old text.
void resetProtocolConfig() {
    SERVER_FACE = kServerFace;
    SERVER_FACE_NEW = kServerFaceNew;
    PAY_FACE = kPayFace;
    ORDER_RETURN_URL = kOrderReturnUrl;
    SYSTEM_RETURN_URL = kSystemReturnUrl;
    RECHARGE_RETURN_URL = kRechargeReturnUrl;
    PAY_PASSWORD_PLACEHOLDER = kPayPasswordPlaceholder;
}
