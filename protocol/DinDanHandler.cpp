#include "protocol/DinDanHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>

#include "app/TipsManager.h"
#include "protocol/DinDanManageAnswers.h"
#include "protocol/DinDanOrderAnswers.h"
#include "protocol/DinDanPayAnswers.h"

namespace {

using Branch = void (*)(const DinDanHandler::Answer& answer);

struct Route {
    int mainCMD;
    Branch branch;
    bool json;  // false: the body is plain text
};

// In the order the commands are tested.
constexpr Route kRoutes[] = {
    {221, &DinDanOrderAnswers::onOrderInfo, true},
    {407, &DinDanOrderAnswers::onDapeiTablePreview, true},
    {406, &DinDanManageAnswers::onDapeiYigui, true},
    {601, &DinDanPayAnswers::onSetYiguiYin, true},
    {4020, &DinDanPayAnswers::onQueryDapeiTable, true},
    {4021, &DinDanPayAnswers::onSaveDapeiTable, true},
    {402, &DinDanPayAnswers::onSubmitDapeiTable, true},
    {151, &DinDanOrderAnswers::onDingdanYaoqiu, true},
    {212, &DinDanManageAnswers::onOrderTab, true},
    {216, &DinDanManageAnswers::onOrderAction, true},
    {215, &DinDanManageAnswers::onAcceptDapei, true},
    {232, &DinDanManageAnswers::onLookYigui, true},
    {233, &DinDanManageAnswers::onSubmitDapei, true},
    {213, &DinDanManageAnswers::onOrderDetail, true},
    {6062, &DinDanPayAnswers::onQueryPayOrder, true},
    {6061, &DinDanPayAnswers::onSavePayOrder, true},
    {6060, &DinDanPayAnswers::onRechargeSaveOrder, true},
    {1610, &DinDanPayAnswers::onQueryYiguiOrder, false},
    {1611, &DinDanPayAnswers::onSaveYiguiOrder, true},
    {606, &DinDanPayAnswers::onPaymentRecorded, false},
    {161, &DinDanPayAnswers::onPaymentRecorded, false},
};

constexpr int kOrderTabCMD = 212;
constexpr int kOrderTabSubCMDs[] = {1, 2, 3, 7};
// The order and recharge chains tell the user when their answer cannot be read.
constexpr int kOrderChainCMDs[] = {4021, 6060};
constexpr const char* kOrderFailText = "生成订单失败";

template <class List>
bool contains(const List& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

const Route* routeOf(int mainCMD) {
    const auto found =
        std::find_if(std::begin(kRoutes), std::end(kRoutes),
                     [mainCMD](const Route& route) { return route.mainCMD == mainCMD; });
    return found == std::end(kRoutes) ? nullptr : found;
}

}  // namespace

bool DinDanHandler::claims(int mainCMD, int subCMD) {
    if (!routeOf(mainCMD)) return false;
    return mainCMD != kOrderTabCMD || contains(kOrderTabSubCMDs, subCMD);
}

int DinDanHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) {
    if (!claims(mainCMD, subCMD)) return 0;
    const Route& route = *routeOf(mainCMD);
    const std::string text = toString(body);
    if (!route.json) {
        route.branch({mainCMD, subCMD, tag, text, nullptr});
        return 1;
    }
    rapidjson::Document doc;
    if (!dataToDoc(text, doc)) {
        if (contains(kOrderChainCMDs, mainCMD))
            TipsManager::getInstance()->showFloatMsg(kOrderFailText);
        return 1;
    }
    if (!doc.IsObject()) return 1;
    route.branch({mainCMD, subCMD, tag, text, &doc});
    return 1;
}
