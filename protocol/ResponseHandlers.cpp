/*
 * Lists the response parsers in one constant table and registers them with a dispatcher. Each row
 * is written through a macro that takes the class once and derives both the row's name and its
 * creator from it, so the two always agree. registerAll walks the table from top to bottom, builds
 * a parser from each row and hands it over. Moving a row therefore changes the order in which
 * answers are offered, while changing its number does not.
 */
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

// One instance per parser class gives every row a creator of the same plain function type, so the
// table can be constant data. No parser is built until its creator is called.
template <class T>
std::unique_ptr<IHandler> make() {
    return std::make_unique<T>();
}

// A parser's row: its class, whose name the row carries, and its registration number.
// clang-format off
#define TV_PARSER(Class, number) {#Class, number, &make<Class>}
// clang-format on

// In offering order.
constexpr ResponseHandlers::Row kRows[] = {
    TV_PARSER(LoginHandler, 1),
    TV_PARSER(FirstPageHandler, 3),
    TV_PARSER(YiguiHandler, 6),
    TV_PARSER(MyZVHandler, 7),
    TV_PARSER(StarListHandler, 8),
    TV_PARSER(FansListHandler, 9),
    TV_PARSER(DarenListHandler, 13),
    TV_PARSER(CommonHandler, 10),
    TV_PARSER(DinDanHandler, 2),
    TV_PARSER(MyMsgHandler, 34),
    TV_PARSER(MySettingHandler, 37),
    TV_PARSER(SearchInfoHandler, 41),
    TV_PARSER(ShopHandler, 36),
    TV_PARSER(MyRenMoHandler, 40),
    TV_PARSER(chuandarijidarendetailHandler, 42),
    TV_PARSER(chuandarijiCreateHandler, 43),
    TV_PARSER(ClothInfoHandler, 12),
    TV_PARSER(DarenInfoDetailHandler, 13),
    TV_PARSER(DarenListFilterHandler, 14),
    TV_PARSER(MyShadowHelperHandler, 15),
    TV_PARSER(ShadowInfoHandler, 16),
    TV_PARSER(YingziListHandler, 17),
    TV_PARSER(ShadowCommentHandler, 18),
    TV_PARSER(MyGuanzhuListHandler, 22),
    TV_PARSER(MyOrderListHandler, 23),
    TV_PARSER(MyOrderChangeHandler, 25),
    TV_PARSER(MyOrderTrackHandler, 26),
    TV_PARSER(MyOrderInfoHandler, 24),
    TV_PARSER(MyOrderImageBackHandler, 27),
    TV_PARSER(DabiaoqianHandler, 28),
    TV_PARSER(SelectCityHandler, 19),
    TV_PARSER(ShadowPayHandler, 20),
    TV_PARSER(FansManagerHandler, 21),
    TV_PARSER(HeadShowHandler, 29),
    TV_PARSER(BodyShowHandler, 30),
    TV_PARSER(AccountHandler, 31),
    TV_PARSER(MingrenInfoManagerHandler, 32),
    TV_PARSER(SonghuaListHandler, 32),
    TV_PARSER(StarShopHandler, 33),
    TV_PARSER(PinglunMgrHandler, 35),
    TV_PARSER(chuandarijiHandler, 38),
    TV_PARSER(AboutyijianHandler, 39),
    TV_PARSER(DarenSubAccountHandler, 11),
};

#undef TV_PARSER

}  // namespace

// The span views static data, so it stays valid for the whole run. Don't use the number as a key:
// DarenListHandler and DarenInfoDetailHandler both carry 13, and 32 also appears twice.
std::span<const ResponseHandlers::Row> ResponseHandlers::table() { return kRows; }

int ResponseHandlers::registerAll(DataHandler& dispatcher) {
    int added = 0;
    for (const Row& row : kRows) {
        // The creator is tested first, so a row without one is passed over before anything is
        // built. The new parser goes to the dispatcher as a unique_ptr, which gives up ownership
        // here. Only a registration the dispatcher reports as done is counted, so the total can be
        // smaller than the table.
        if (row.create && dispatcher.registerHandler(row.number, row.create())) ++added;
    }
    return added;
}

// A free-function entry to the same registration, with the same count returned.
int registerProtocolHandlers(DataHandler& dispatcher) {
    return ResponseHandlers::registerAll(dispatcher);
}
