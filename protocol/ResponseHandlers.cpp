#include "protocol/ResponseHandlers.h"

#include "protocol/AboutyijianHandler.h"
#include "protocol/AccountHandler.h"
#include "protocol/BodyShowHandler.h"
#include "protocol/ClothInfoHandler.h"
#include "protocol/CommonHandler.h"
#include "protocol/DabiaoqianHandler.h"
#include "protocol/DarenInfoDetailHandler.h"
#include "protocol/DarenListFilterHandler.h"
#include "protocol/DarenListHandler.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/DataHandler.h"
#include "protocol/DinDanHandler.h"
#include "protocol/FansListHandler.h"
#include "protocol/FansManagerHandler.h"
#include "protocol/FirstPageHandler.h"
#include "protocol/HeadShowHandler.h"
#include "protocol/LoginHandler.h"
#include "protocol/MingrenInfoManagerHandler.h"
#include "protocol/MyGuanzhuListHandler.h"
#include "protocol/MyMsgHandler.h"
#include "protocol/MyOrderChangeHandler.h"
#include "protocol/MyOrderImageBackHandler.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/MyOrderListHandler.h"
#include "protocol/MyOrderTrackHandler.h"
#include "protocol/MyRenMoHandler.h"
#include "protocol/MySettingHandler.h"
#include "protocol/MyShadowHelperHandler.h"
#include "protocol/MyZVHandler.h"
#include "protocol/PinglunMgrHandler.h"
#include "protocol/SearchInfoHandler.h"
#include "protocol/SelectCityHandler.h"
#include "protocol/ShadowCommentHandler.h"
#include "protocol/ShadowInfoHandler.h"
#include "protocol/ShadowPayHandler.h"
#include "protocol/ShopHandler.h"
#include "protocol/SonghuaListHandler.h"
#include "protocol/StarListHandler.h"
#include "protocol/StarShopHandler.h"
#include "protocol/YiguiHandler.h"
#include "protocol/YingziListHandler.h"
#include "protocol/chuandarijiCreateHandler.h"
#include "protocol/chuandarijiHandler.h"
#include "protocol/chuandarijidarendetailHandler.h"

namespace {

template <class T>
std::unique_ptr<IHandler> make() {
    return std::make_unique<T>();
}

constexpr ResponseHandlers::Row kRows[] = {
    {1, "LoginHandler", 1, &make<LoginHandler>},
    {2, "FirstPageHandler", 3, &make<FirstPageHandler>},
    {3, "YiguiHandler", 6, &make<YiguiHandler>},
    {4, "MyZVHandler", 7, &make<MyZVHandler>},
    {5, "StarListHandler", 8, &make<StarListHandler>},
    {6, "FansListHandler", 9, &make<FansListHandler>},
    {7, "DarenListHandler", 13, &make<DarenListHandler>},
    {8, "CommonHandler", 10, &make<CommonHandler>},
    {9, "DinDanHandler", 2, &make<DinDanHandler>},
    {10, "MyMsgHandler", 34, &make<MyMsgHandler>},
    {11, "MySettingHandler", 37, &make<MySettingHandler>},
    {12, "SearchInfoHandler", 41, &make<SearchInfoHandler>},
    {13, "ShopHandler", 36, &make<ShopHandler>},
    {14, "MyRenMoHandler", 40, &make<MyRenMoHandler>},
    {15, "chuandarijidarendetailHandler", 42, &make<chuandarijidarendetailHandler>},
    {16, "chuandarijiCreateHandler", 43, &make<chuandarijiCreateHandler>},
    {17, "ClothInfoHandler", 12, &make<ClothInfoHandler>},
    {18, "DarenInfoDetailHandler", 13, &make<DarenInfoDetailHandler>},
    {19, "DarenListFilterHandler", 14, &make<DarenListFilterHandler>},
    {20, "MyShadowHelperHandler", 15, &make<MyShadowHelperHandler>},
    {21, "ShadowInfoHandler", 16, &make<ShadowInfoHandler>},
    {22, "YingziListHandler", 17, &make<YingziListHandler>},
    {23, "ShadowCommentHandler", 18, &make<ShadowCommentHandler>},
    {24, "MyGuanzhuListHandler", 22, &make<MyGuanzhuListHandler>},
    {25, "MyOrderListHandler", 23, &make<MyOrderListHandler>},
    {26, "MyOrderChangeHandler", 25, &make<MyOrderChangeHandler>},
    {27, "MyOrderTrackHandler", 26, &make<MyOrderTrackHandler>},
    {28, "MyOrderInfoHandler", 24, &make<MyOrderInfoHandler>},
    {29, "MyOrderImageBackHandler", 27, &make<MyOrderImageBackHandler>},
    {30, "DabiaoqianHandler", 28, &make<DabiaoqianHandler>},
    {31, "SelectCityHandler", 19, &make<SelectCityHandler>},
    {32, "ShadowPayHandler", 20, &make<ShadowPayHandler>},
    {33, "FansManagerHandler", 21, &make<FansManagerHandler>},
    {34, "HeadShowHandler", 29, &make<HeadShowHandler>},
    {35, "BodyShowHandler", 30, &make<BodyShowHandler>},
    {36, "AccountHandler", 31, &make<AccountHandler>},
    {37, "MingrenInfoManagerHandler", 32, &make<MingrenInfoManagerHandler>},
    {38, "SonghuaListHandler", 32, &make<SonghuaListHandler>},
    {39, "StarShopHandler", 33, &make<StarShopHandler>},
    {40, "PinglunMgrHandler", 35, &make<PinglunMgrHandler>},
    {41, "chuandarijiHandler", 38, &make<chuandarijiHandler>},
    {42, "AboutyijianHandler", 39, &make<AboutyijianHandler>},
    {43, "DarenSubAccountHandler", 11, &make<DarenSubAccountHandler>},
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
