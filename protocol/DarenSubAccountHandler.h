#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class SubAccount;

// The sub-account family (staff logins of a shop), the pay information and the account payment
// every balance payment goes through: the platform's 3090 is followed by the record of the
// payment (309) for the order that 3090 paid, named by its request's tag. Every event's data
// lives only during the dispatch.
class DarenSubAccountHandler : public IHandler {
public:
    // Event names and their data.
    // std::vector<std::unique_ptr<SubAccount>>*
    static constexpr EventKey<std::vector<std::unique_ptr<SubAccount>>> kLookupSubAccountSuccess{
        "LOOKUP_SUB_ACCOUNT_SUCCESS"};
    // std::string*: the order id (307) or the new sub-account id in decimal (123)
    static constexpr EventKey<std::string> kCreateSubAccountSuccess{"CREATE_SUB_ACCOUNT_SUCCESS"};
    // std::vector<int>* {balance, price}
    static constexpr EventKey<std::vector<int>> kAccountLookupPayinfo{"ACCOUNT_LOOKUP_PAYINFO"};
    // Without data.
    static constexpr EventKey<void> kSubAccountQuanxianSuccess{"SUB_ACCOUNT_QUANXIAN_SUCCESS"};
    static constexpr EventKey<void> kDelSubAccountSuccess{"DEL_SUB_ACCOUNT_SUCCESS"};
    // std::vector<int>* {balance after the payment, new sub-account id}
    static constexpr EventKey<std::vector<int>> kAccountSubPaySuccess{"ACCOUNT_SUB_PAY_SUCCESS"};
    // std::string*: the permission ids joined by ","
    static constexpr EventKey<std::string> kSubAccountInfoBack{"SUB_ACCOUNT_INFO_BACK"};
    static constexpr EventKey<int> kQuerySubAccountRes{"QUERY_SUB_ACCOUNT_RES"};  // sub id

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The text shown for an account payment's "code".
    static const char* payCodeText(int code);

private:
    using Json = rapidjson::Value;

    static void onLookupSubAccount(const Json& root);
    static void onYanzhenSubAccount(const Json& root);
    static void onCreateSubAccount(const Json& root);
    static void onPayInfo(const Json& root);
    static void onSetSubAccountAuth(const Json& root, const std::string& tag);
    static void onDelSubAccount(const Json& root);
    static void onAccountPay(const Json& root, const std::string& tag);
    static void onAccountPaySave(const Json& root);
    static void onQuerySubAccount(const Json& root);
    static void onChildAccountRegister(const Json& root);
    static void onPaySubAccountRes(const Json& root);
};
