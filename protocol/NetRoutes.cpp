#include "protocol/NetRoutes.h"

#include <algorithm>
#include <iterator>

#include "app/AppConfig.h"
#include "protocol/ProtocolConfig.h"

namespace {

struct Route {
    int mainCMD;
    const char* path;
};

// User edition: commands served by the account and payment platform.
constexpr Route kPlatformRoutes[] = {
    {101, "api/customer/login"},
    {102, "api/customer/query"},
    {1249, "api/customer/query"},
    {2340, "api/customer/query"},
    {105, "api/mobileMessage/send"},
    {107, "api/mobileMessage/send"},
    {108, "api/mobileMessage/send"},
    {106, "api/customer/register"},
    {1061, "api/mobileMessage/check"},
    {1250, "api/customer/save"},
    {1611, "api/transaction/saveBaofuOrder"},
    {4021, "api/transaction/saveBaofuOrder"},
    {6061, "api/transaction/saveBaofuOrder"},
    {6060, "api/transaction/recharge"},
    {3090, "api/transaction/zv/pay"},
};

// Every edition reads public profiles from the platform.
constexpr int kPublicProfileCMD = 1249;
constexpr const char* kPublicProfilePath = "api/customer/query";

constexpr int kRawBodyCommands[] = {101,  105,  106,  107,  108,  109,  113,  102,  2340,
                                    1250, 6062, 6060, 6061, 4020, 4021, 3090, 1611, 1249};

constexpr int kEmptyObjectCommands[] = {1610, 4020, 6062};

constexpr int kSecretCommands[] = {
    // passwords and pay passwords
    101,
    106,
    109,
    113,
    123,
    142,
    307,
    309,
    323,
    3090,
    // SMS codes
    141,
    1061,
    // resident ID numbers
    160,
    300,
};

template <size_t N>
bool contains(const int (&table)[N], int mainCMD) {
    return std::find(std::begin(table), std::end(table), mainCMD) != std::end(table);
}

}  // namespace

std::string NetRoutes::urlFor(int mainCMD) {
    if (APP_DEFINE == kUserAppDef) {
        if (const char* path = platformPath(mainCMD)) return SERVER_FACE_NEW + path;
        return SERVER_FACE;
    }
    if (mainCMD == kPublicProfileCMD) return SERVER_FACE_NEW + kPublicProfilePath;
    return SERVER_FACE;
}

const char* NetRoutes::platformPath(int mainCMD) {
    for (const Route& route : kPlatformRoutes) {
        if (route.mainCMD == mainCMD) return route.path;
    }
    return nullptr;
}

bool NetRoutes::isRawBody(int mainCMD) { return contains(kRawBodyCommands, mainCMD); }

bool NetRoutes::sendsEmptyObject(int mainCMD) { return contains(kEmptyObjectCommands, mainCMD); }

bool NetRoutes::isSecret(int mainCMD) { return contains(kSecretCommands, mainCMD); }

std::span<const int> NetRoutes::secretCommands() { return kSecretCommands; }
