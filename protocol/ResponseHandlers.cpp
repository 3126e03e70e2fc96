#include "protocol/ResponseHandlers.h"

#include "protocol/CommonHandler.h"
#include "protocol/DataHandler.h"

namespace {

template <class T>
std::unique_ptr<IHandler> make() {
    return std::make_unique<T>();
}

constexpr ResponseHandlers::Row kRows[] = {
    {1, "LoginHandler", 1, nullptr},
    {2, "FirstPageHandler", 3, nullptr},
    {3, "YiguiHandler", 6, nullptr},
    {4, "MyZVHandler", 7, nullptr},
    {5, "StarListHandler", 8, nullptr},
    {6, "FansListHandler", 9, nullptr},
    {7, "DarenListHandler", 13, nullptr},
    {8, "CommonHandler", 10, &make<CommonHandler>},
    {9, "DinDanHandler", 2, nullptr},
    {10, "MyMsgHandler", 34, nullptr},
    {11, "MySettingHandler", 37, nullptr},
    {12, "SearchInfoHandler", 41, nullptr},
    {13, "ShopHandler", 36, nullptr},
    {14, "MyRenMoHandler", 40, nullptr},
    {15, "chuandarijidarendetailHandler", 42, nullptr},
    {16, "chuandarijiCreateHandler", 43, nullptr},
    {17, "ClothInfoHandler", 12, nullptr},
    {18, "DarenInfoDetailHandler", 13, nullptr},
    {19, "DarenListFilterHandler", 14, nullptr},
    {20, "MyShadowHelperHandler", 15, nullptr},
    {21, "ShadowInfoHandler", 16, nullptr},
    {22, "YingziListHandler", 17, nullptr},
    {23, "ShadowCommentHandler", 18, nullptr},
    {24, "MyGuanzhuListHandler", 22, nullptr},
    {25, "MyOrderListHandler", 23, nullptr},
    {26, "MyOrderChangeHandler", 25, nullptr},
    {27, "MyOrderTrackHandler", 26, nullptr},
    {28, "MyOrderInfoHandler", 24, nullptr},
    {29, "MyOrderImageBackHandler", 27, nullptr},
    {30, "DabiaoqianHandler", 28, nullptr},
    {31, "SelectCityHandler", 19, nullptr},
    {32, "ShadowPayHandler", 20, nullptr},
    {33, "FansManagerHandler", 21, nullptr},
    {34, "HeadShowHandler", 29, nullptr},
    {35, "BodyShowHandler", 30, nullptr},
    {36, "AccountHandler", 31, nullptr},
    {37, "MingrenInfoManagerHandler", 32, nullptr},
    {38, "SonghuaListHandler", 32, nullptr},
    {39, "StarShopHandler", 33, nullptr},
    {40, "PinglunMgrHandler", 35, nullptr},
    {41, "chuandarijiHandler", 38, nullptr},
    {42, "AboutyijianHandler", 39, nullptr},
    {43, "DarenSubAccountHandler", 11, nullptr},
};

}  // namespace

std::span<const ResponseHandlers::Row> ResponseHandlers::table() { return kRows; }

int ResponseHandlers::registerAll(DataHandler& dispatcher) {
    int added = 0;
    for (const Row& row : kRows) {
        if (row.create && dispatcher.registerHandler(row.number, row.create())) ++added;
    }
    return added;
}

int registerProtocolHandlers(DataHandler& dispatcher) {
    return ResponseHandlers::registerAll(dispatcher);
}
