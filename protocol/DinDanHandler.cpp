/*
 * Sends an order or payment answer to the one branch its main command names. claims decides from
 * the route table whether the answer belongs here; doRes then turns the body into text, parses it
 * when the route asks for JSON, and calls the branch. Nothing is kept between answers. Once an
 * answer is claimed the result is 1 even if its body cannot be read, so the dispatcher offers it
 * to no later parser.
 */
#include "protocol/DinDanHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>

#include "app/TipsManager.h"
#include "protocol/Cmd.h"
#include "protocol/DinDanManageAnswers.h"
#include "protocol/DinDanOrderAnswers.h"
#include "protocol/DinDanPayAnswers.h"

namespace {

using Branch = void (*)(const DinDanHandler::Answer& answer);

// A JSON branch may rely on a non-null root that is an object; a plain-text branch gets a null
// root and has to work from the text.
struct Route {
    int mainCMD;
    Branch branch;
    bool json;  // false: the body is plain text
};

// In the order the commands are tested.
constexpr Route kRoutes[] = {
    {Cmd::kFanShowPage, &DinDanOrderAnswers::onOrderInfo, true},
    {Cmd::kShopPreview, &DinDanOrderAnswers::onDapeiTablePreview, true},
    {Cmd::kOpenedWardrobe, &DinDanManageAnswers::onDapeiYigui, true},
    {Cmd::kHideGarment, &DinDanPayAnswers::onSetYiguiYin, true},
    {Cmd::kStylingOrder, &DinDanPayAnswers::onQueryDapeiTable, true},
    {Cmd::kSaveStylingOrder, &DinDanPayAnswers::onSaveDapeiTable, true},
    {Cmd::kSubmitRequirement, &DinDanPayAnswers::onSubmitDapeiTable, true},
    {Cmd::kRequirementOptions, &DinDanOrderAnswers::onDingdanYaoqiu, true},
    {Cmd::kOrderTabs, &DinDanManageAnswers::onOrderTab, true},
    {Cmd::kOrderAction, &DinDanManageAnswers::onOrderAction, true},
    {Cmd::kRequirementToDress, &DinDanManageAnswers::onAcceptDapei, true},
    {Cmd::kOrderWardrobe, &DinDanManageAnswers::onLookYigui, true},
    {Cmd::kSubmitOutfit, &DinDanManageAnswers::onSubmitDapei, true},
    {Cmd::kOrderDetail, &DinDanManageAnswers::onOrderDetail, true},
    {Cmd::kPayOrder, &DinDanPayAnswers::onQueryPayOrder, true},
    {Cmd::kSavePayOrder, &DinDanPayAnswers::onSavePayOrder, true},
    {Cmd::kRechargeOrder, &DinDanPayAnswers::onRechargeSaveOrder, true},
    {Cmd::kWardrobeOrder, &DinDanPayAnswers::onQueryYiguiOrder, false},
    {Cmd::kSaveWardrobeOrder, &DinDanPayAnswers::onSaveYiguiOrder, true},
    {Cmd::kRecordRecharge, &DinDanPayAnswers::onPaymentRecorded, false},
    {Cmd::kWardrobePaid, &DinDanPayAnswers::onPaymentRecorded, false},
};

constexpr int kOrderTabSubCMDs[] = {1, 2, 3, 7};
// The order and recharge chains tell the user when their answer cannot be read.
constexpr int kOrderChainCMDs[] = {Cmd::kSaveStylingOrder, Cmd::kRechargeOrder};
constexpr const char* kOrderFailText = "生成订单失败";

template <class List>
bool contains(const List& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The first match wins, so a second row for the same command would never be reached.
const Route* routeOf(int mainCMD) {
    const auto found =
        std::find_if(std::begin(kRoutes), std::end(kRoutes),
                     [mainCMD](const Route& route) { return route.mainCMD == mainCMD; });
    return found == std::end(kRoutes) ? nullptr : found;
}

}  // namespace

// For example, 212 with sub-command 4 has a route but is refused, because only 1, 2, 3 and 7 are
// listed; the other commands pass with any sub-command.
bool DinDanHandler::claims(int mainCMD, int subCMD) {
    if (!routeOf(mainCMD)) return false;
    return mainCMD != Cmd::kOrderTabs || contains(kOrderTabSubCMDs, subCMD);
}

int DinDanHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) {
    if (!claims(mainCMD, subCMD)) return 0;
    const Route& route = *routeOf(mainCMD);
    const std::string text = toString(body);
    if (!route.json) {
        // The Answer holds references to the tag and to the local text, so a branch must not keep
        // it past its return.
        route.branch({mainCMD, subCMD, tag, text, nullptr});
        return 1;
    }
    rapidjson::Document doc;
    if (!dataToDoc(text, doc)) {
        // Only text that fails to parse raises this tip. For the other commands, and for JSON that
        // is not an object, the answer is dropped here without one, yet still counts as taken.
        if (contains(kOrderChainCMDs, mainCMD))
            TipsManager::getInstance()->showFloatMsg(kOrderFailText);
        return 1;
    }
    if (!doc.IsObject()) return 1;
    route.branch({mainCMD, subCMD, tag, text, &doc});
    return 1;
}
