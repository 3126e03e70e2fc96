/*
 * Decides from a main command where a request goes and which special treatment it needs. urlFor
 * first looks at the edition in APP_DEFINE, then at the route table, and falls back to
 * SERVER_FACE. The other questions are answered by separate command tables, independent of the
 * edition and of each other. Nothing here keeps state, so calls can come in any order.
 */
#include "protocol/NetRoutes.h"

#include <algorithm>
#include <iterator>

#include "app/AppConfig.h"
#include "protocol/Cmd.h"
#include "protocol/ProtocolConfig.h"

namespace {

// path is appended directly to SERVER_FACE_NEW, so entries have no leading slash.
struct Route {
    int mainCMD;
    const char* path;
};

// User edition: commands served by the account and payment platform.
constexpr Route kPlatformRoutes[] = {
    {Cmd::kLogin, "api/customer/login"},
    {Cmd::kPlatformProfile, "api/customer/query"},
    {Cmd::kPublicProfile, "api/customer/query"},
    {Cmd::kCustomerRecord, "api/customer/query"},
    {Cmd::kRegisterCode, "api/mobileMessage/send"},
    {Cmd::kRegisterCodeAgain, "api/mobileMessage/send"},
    {Cmd::kResetCode, "api/mobileMessage/send"},
    {Cmd::kRegister, "api/customer/register"},
    {Cmd::kCheckCode, "api/mobileMessage/check"},
    {Cmd::kSavePublicProfile, "api/customer/save"},
    {Cmd::kSaveWardrobeOrder, "api/transaction/saveBaofuOrder"},
    {Cmd::kSaveStylingOrder, "api/transaction/saveBaofuOrder"},
    {Cmd::kSavePayOrder, "api/transaction/saveBaofuOrder"},
    {Cmd::kRechargeOrder, "api/transaction/recharge"},
    {Cmd::kAccountPayment, "api/transaction/zv/pay"},
};

// Every edition reads public profiles from the platform.
constexpr const char* kPublicProfilePath = "api/customer/query";

// Independent of the routes: kResetPassword and kPayOrder are listed here without having a
// platform path.
constexpr int kRawBodyCommands[] = {
    Cmd::kLogin,
    Cmd::kRegisterCode,
    Cmd::kRegister,
    Cmd::kRegisterCodeAgain,
    Cmd::kResetCode,
    Cmd::kResetPassword,
    Cmd::kChangePassword,
    Cmd::kPlatformProfile,
    Cmd::kCustomerRecord,
    Cmd::kSavePublicProfile,
    Cmd::kPayOrder,
    Cmd::kRechargeOrder,
    Cmd::kSavePayOrder,
    Cmd::kStylingOrder,
    Cmd::kSaveStylingOrder,
    Cmd::kAccountPayment,
    Cmd::kSaveWardrobeOrder,
    Cmd::kPublicProfile,
};

// May overlap the table above; kStylingOrder and kPayOrder are in both.
constexpr int kEmptyObjectCommands[] = {Cmd::kWardrobeOrder, Cmd::kStylingOrder, Cmd::kPayOrder};

// Goes by what the senders put in the body. A request that gains such a field needs its command
// added here, or isSecret will not report it.
constexpr int kSecretCommands[] = {
    // passwords and pay passwords
    Cmd::kLogin,
    Cmd::kRegister,
    Cmd::kResetPassword,
    Cmd::kChangePassword,
    Cmd::kCelebritySubAccount,
    Cmd::kSetPayPassword,
    Cmd::kCreateSubAccount,
    Cmd::kRecordAccountPayment,
    Cmd::kStylistApplication,
    Cmd::kAccountPayment,
    // SMS codes
    Cmd::kCheckPayPasswordCode,
    Cmd::kCheckCode,
    // resident ID numbers
    Cmd::kCelebrityApplication,
    Cmd::kCertification,
    // bank card numbers (the stylist application 323 carries one too)
    Cmd::kBankCard,
    Cmd::kSaveBank,
};

// Taking the array by reference keeps its length, so tables can grow without a count to update.
template <size_t N>
bool contains(const int (&table)[N], int mainCMD) {
    return std::find(std::begin(table), std::end(table), mainCMD) != std::end(table);
}

}  // namespace

std::string NetRoutes::urlFor(int mainCMD) {
    if (APP_DEFINE == kUserAppDef) {
        // A command without a platform path, such as kWardrobe, falls through to SERVER_FACE.
        if (const char* path = platformPath(mainCMD)) return SERVER_FACE_NEW + path;
        return SERVER_FACE;
    }
    if (mainCMD == Cmd::kPublicProfile) return SERVER_FACE_NEW + kPublicProfilePath;
    return SERVER_FACE;
}

// Returns a string literal the caller must not free, or null when there is no route. It does not
// look at the edition; urlFor does that.
const char* NetRoutes::platformPath(int mainCMD) {
    for (const Route& route : kPlatformRoutes) {
        if (route.mainCMD == mainCMD) return route.path;
    }
    return nullptr;
}

bool NetRoutes::isRawBody(int mainCMD) { return contains(kRawBodyCommands, mainCMD); }

bool NetRoutes::sendsEmptyObject(int mainCMD) { return contains(kEmptyObjectCommands, mainCMD); }

bool NetRoutes::isSecret(int mainCMD) { return contains(kSecretCommands, mainCMD); }

// The span refers to a table that lives as long as the program, so it can be kept.
std::span<const int> NetRoutes::secretCommands() { return kSecretCommands; }
