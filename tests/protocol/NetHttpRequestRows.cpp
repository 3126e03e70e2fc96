/*
 * Builds a table of NetHttp calls with the request each one should send, and sets up the shared
 * user state those calls read. prepareRowUser logs the usual user in, requestRows makes the rows,
 * and rowEditions tells under which editions a row counts. Some callables change the shared state
 * before they call, for instance to another user, a sub-account or an empty pay order id.
 * Therefore the user has to be prepared anew for each row: queryMyClip expects user 57 although
 * rows above it switch to 59.
 */
#include "NetHttpRequestRows.h"

#include <map>
#include <utility>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/ShenQingDarenVo.h"
#include "app/StoreKeys.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/Cmd.h"
#include "protocol/CommitCloth.h"
#include "protocol/DapeiYaoQiu.h"
#include "protocol/DarenFilter.h"
#include "protocol/NetHttp.h"
#include "protocol/ReMoPartData.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

// Gives the process-wide instance, so whatever a row changes through it stays changed until
// prepareRowUser or another row sets it again.
DataCenter& user() { return *DataCenter::getInstance(); }

// Has fractions on both sides of zero, because saveRenmo sends these floats as whole numbers.
// zIndex, width, height and orderid are left alone, and the row expects 0 and an empty text for
// them.
ReMoPartData modelPart() {
    ReMoPartData part;
    // Goes out as 99: the fraction is cut off, where rounding to the nearest would give 100.
    part.zoom = 99.7f;
    // Goes out as -3, so the cut is toward zero; rounding down would give -4.
    part.left = -3.5f;
    part.top = 12.2f;
    // Goes out as plain 0, the one case here where a value that is not zero loses its sign and its
    // size together.
    part.rotationAngle = -0.9f;
    part.point = 16;
    // Sent under the key imageUrl, not under the field's own name.
    part.value = "http://img.test/hair.png";
    part.id = 41;
    // Sent under the key sex; modelType is a separate member, which the row expects to be 1 as
    // well.
    part.modelSex = 1;
    return part;
}

// Used by both submitDapeiTable rows, which differ in amount and pay order id, so a difference
// between their bodies comes from those two alone.
DapeiYaoQiu requirement() {
    DapeiYaoQiu req;
    // The key in the body is spelled "weaher", and the expected text has to keep that spelling.
    // The numbers here differ from one another, so a swapped field is noticed.
    req.weather = 2;
    // A list held in one string; it goes out as the text "1,3" and not as a JSON array.
    req.season = "1,3";
    req.occasion = 4;
    req.style = 5;
    req.identity = 6;
    // The inner quotes must arrive escaped, or the JSON text would end in the middle of the value.
    req.demand = "约会 \"正式\"";
    // Goes out as the number 88 here, while queryDapeiTable(57, 88) sends the same key as the text
    // "88".
    req.starId = 88;
    // Text and not a number, so the body needs quotes around it.
    req.temperature = "25";
    req.isShow = "11,12";
    req.prior = "13";
    return req;
}

// Makes the filter for queryDarenList. The map is ordered by its string keys, and that order
// decides how the style ids are joined.
DarenFilter filter(float minPrice, float maxPrice, std::map<std::string, std::string> styles) {
    DarenFilter value;
    // Prices may have fractions here but are sent as whole numbers, cut toward zero: 0.5 becomes 0
    // and 99.9 becomes 99.
    value.minPrice = minPrice;
    value.maxPrice = maxPrice;
    // The map came in by value, so it can be moved into the filter without touching anything of
    // the caller's.
    value.styles = std::move(styles);
    return value;
}

// Fills the six fields that shenQingDaren sends; the seventh member of its body, userId, is not
// part of the form and comes from the logged-in user.
ShenQingDarenVo application() {
    ShenQingDarenVo form;
    form.name = "王小明";
    // Ends in a letter, so it can travel only as text.
    form.identity = "11010519491231002X";
    // Expected in the body exactly as written here, with no digest made of it.
    form.password = "135790";
    form.cardOwner = "王小明";
    form.bankCard = "6222000011112222";
    form.bankName = "招商银行";
    return form;
}

// Describes a garment for queryMyClip, which sends the numbers and the text as members and the
// picture as the uploaded bytes.
CommitCloth clippedCloth(const std::string& picture) {
    CommitCloth cloth;
    // The four numbers run from 1 to 4, so a mix-up between style, fabric, colour and fit changes
    // the body.
    cloth.ClothStyle = 1;
    cloth.FabricsType = 2;
    cloth.ColorType = 3;
    cloth.FitType = 4;
    // Has no counterpart among the expected members: the path tells which file to upload, and the
    // row expects that file's content in bytes.
    cloth.path = picture;
    cloth.Content = "棉";
    return cloth;
}

// The logged-in user of the row, for the requests that name the logged-in user.
void beUser(int userId) {
    // Leaves m_isLogin alone, so it works on a user that prepareRowUser has already logged in. A
    // row calls it inside its callable, just before an operation that takes no user id.
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, userId);
    // Has to follow the store write, the same order as in prepareRowUser. Its result is not looked
    // at, so a refused login would show only as a wrong userId in the body.
    user().checkLogin();
}

// Makes the shared user act as a sub-account of the shop. The setSubAccountAuth rows need it,
// since the tag depends on who is saving.
void beSubAccount(int subId) {
    // prepareRowUser sets this back to 1 and the sub id back to 0, which stands for the main
    // account in these rows.
    user().m_isSelf = 0;
    user().m_subId = subId;
}

}  // namespace

// Sets every field that the callables in this table change through the helpers or directly: the
// stored user id, m_isSelf, m_subId and the pay order id. A row that changes another field needs
// that field reset here too.
void prepareRowUser() {
    // The expected bodies say 57 in figures, so kRowUser has to stay that number.
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, kRowUser);
    user().m_isLogin = true;
    // Comes after the stored id and the login flag are both in place.
    user().checkLogin();
    // Shows in the queryCamera row, which passes only page values and expects "appId":3.
    user().m_appId = 3;
    // As the main account, setSubAccountAuth leaves the tag empty.
    user().m_isSelf = 1;
    user().m_subId = 0;
    // The first submitDapeiTable row expects this id although it is not among its arguments; the
    // second row empties it first.
    user().setPayOrderId("PO-1");
}

// Gives the state for rows marked Login::Out. How a missing user is written depends on the
// operation: queryFansList sends userId 0, while queryOrderInfo, which sends the id as text, sends
// an empty string.
void logOutRowUser() {
    user().logout();
    // Cleared separately from logout, just as prepareRowUser sets it separately from checkLogin.
    user().m_isLogin = false;
}

// Turns the edition of a row into the list to run it under. The result is never empty, so no row
// can drop out unnoticed.
std::vector<const char*> rowEditions(const RequestRow& row) {
    // Single-edition rows are those whose body differs by edition, extra cases that are tried
    // once, and calls the server accepts only once for a given number.
    if (row.edition) return {row.edition};
    // A null edition means that the same expected request must hold under both.
    return {kUserAppDef, kMingrenAppDef};
}

// picture is the path handed to the upload calls and bytes the content expected to go out for it,
// so the two have to belong together. The callables capture the path by value and thus stay usable
// after the parameter is gone.
std::vector<RequestRow> requestRows(const std::string& picture, const std::string& bytes) {
    const char* U = kUserAppDef;
    const char* M = kMingrenAppDef;
    // The format is written in each row because the edition alone does not decide it:
    // sendChangePassWord is the one operation here that goes out Bare, under kUserAppDef, and it
    // has this format under kMingrenAppDef.
    const Wire Bf = Wire::Bf;
    // Rows of this kind name a path and expect sub command 0. In uploadShopCard the type picks the
    // command: 1 gives kUploadCardFront, 3 gives kUploadCardBack, and 2, which is neither, gives 0
    // while the upload still goes out.
    const Wire Up = Wire::Upload;
    // The last three values of a row, the uploaded bytes, the login state and the demo server's
    // reply, are given only where they matter. Many sub commands and tags repeat an argument:
    // queryMakeFriendList(9, 17) expects 17 in both, and the follow and unfollow rows expect their
    // type, 1 or 0. For the order tabs the status is not the tab number: tab 3 asks status 7 and
    // tab 4 asks status 3.
    return {
        // wardrobe, clothes and virtual model
        {"queryPkTip", nullptr, [](NetHttp& n) { n.queryPkTip(57); }, "", Cmd::kWardrobeTip, -1, "",
         Bf, R"({"userId":57})"},
        {"lookMyYigui", nullptr, [](NetHttp& n) { n.lookMyYigui(57, 6); }, "", Cmd::kWardrobe, -1,
         "57", Bf, R"({"userId":57,"type":6})"},
        {"delYifu", nullptr, [](NetHttp& n) { n.delYifu(57, "901"); }, "", Cmd::kDeleteGarment, -1,
         "901", Bf, R"({"userId":57,"apparelId":"901"})"},
        {"queryZhuangxiuInfo", nullptr, [](NetHttp& n) { n.queryZhuangxiuInfo(57, 2); }, "",
         Cmd::kDecorationPackages, -1, "", Bf, R"({"userId":57,"packageId":2})"},
        {"queryYiFuBiao", nullptr, [](NetHttp& n) { n.queryYiFuBiao(57, 2001, 800020); }, "",
         Cmd::kGarmentTags, -1, "", Bf, R"({"userId":57,"trappId":2001,"type":800020})"},
        {"saveBiaoQian", nullptr,
         [](NetHttp& n) { n.saveBiaoQian(57, 2001, 800020, 3, 4, "1,2", 5, "100-200"); }, "",
         Cmd::kSaveTags, -1, "", Bf,
         R"({"userId":57,"apparelId":2001,"type":800020,"style":3,"season":"1,2","loveDegree":5,)"
         R"("priceInterval":"100-200","pattern":4})"},
        {"piliangkoutu", nullptr, [](NetHttp& n) { n.piliangkoutu(57, 3, "2001,2002", 9); }, "",
         Cmd::kBatchCutout, 9, "", Bf, R"({"userId":57,"personsId":3,"apparelId":"2001,2002"})"},
        {"cancelPiliangkoutou", nullptr, [](NetHttp& n) { n.cancelPiliangkoutou(57, "PL-1"); }, "",
         Cmd::kCancelBatchCutout, -1, "", Bf, R"({"userId":57,"id":"PL-1"})"},
        {"queryClothInfo", nullptr, [](NetHttp& n) { n.queryClothInfo(901); }, "",
         Cmd::kGarmentInfo, -1, "", Bf, R"({"apparelId":901})"},
        {"applyYiguiStyle", nullptr, [](NetHttp& n) { n.applyYiguiStyle(57, 8, 2, 3); }, "",
         Cmd::kApplyDecoration, -1, "", Bf, R"({"userId":57,"style":2,"pattern":3,"packId":8})"},
        {"queryYigui", nullptr, [](NetHttp& n) { n.queryYigui(57, 2); }, "", Cmd::kGarmentPictures,
         -1, "", Bf, R"({"userId":57,"typeId":2})"},
        // The key ends with a blank; no key without it is sent.
        {"expandYigui", nullptr, [](NetHttp& n) { n.expandYigui(57, 7); }, "", Cmd::kExpandWardrobe,
         -1, "", Bf, R"({"userId":57,"wardrobeExpansionId ":7})"},
        {"queryRenmoInit", nullptr, [](NetHttp& n) { n.queryRenmoInit(57); }, "", Cmd::kModel, -1,
         "", Bf, R"({"userId":57,"modelType":1,"typeVersion":1})"},
        {"saveRenmo", nullptr,
         [](NetHttp& n) {
             // A local object, so the pointer passed on the next line is valid only until the
             // callable returns.
             const ReMoPartData part = modelPart();
             // Takes no user id, so the 57 in the body has to come from the logged-in user.
             n.saveRenmo(&part);
         },
         "", Cmd::kSaveModel, -1, "", Bf,
         R"({"userId":57,"typeVersion":1,"id":41,"imageUrl":"http://img.test/hair.png","point":16,)"
         R"("zIndex":0,"height":0,"rotationAngle":0,"zoom":99,"width":0,"left":-3,"top":12,)"
         R"("orderid":"","modelType":1,"sex":1})"},
        {"saveRemoBody", nullptr, [](NetHttp& n) { n.saveRemoBody(R"({"height":170})"); }, "",
         Cmd::kSaveModelBody, -1, "", Bf, R"({"height":170})"},
        {"registerRemo", nullptr, [](NetHttp& n) { n.registerRemo(57); }, "", Cmd::kRegisterModel,
         -1, "", Bf, R"({"userId":57})"},
        {"GetUserShiyijiancloth", nullptr, [](NetHttp& n) { n.GetUserShiyijiancloth(1, 0, 9); }, "",
         Cmd::kFittingTemplates, -1, "", Bf, R"({"type":1,"pageNo":0,"pageSize":9,"userId":57})"},
        {"queryBodyShow", nullptr, [](NetHttp& n) { n.queryBodyShow("O-5"); }, "", Cmd::kBodyShow,
         -1, "", Bf, R"({"orderId":"O-5"})"},
        {"queryHeadShow", nullptr, [](NetHttp& n) { n.queryHeadShow(57); }, "", Cmd::kHeadShow, -1,
         "", Bf, R"({"userId":57})"},

        // the user's styling orders
        {"queryDingdanYaoqiu", nullptr, [](NetHttp& n) { n.queryDingdanYaoqiu(57, 88); }, "",
         Cmd::kRequirementOptions, -1, "", Bf, R"({"userId":57,"approver":88})"},
        {"queryDapeiTable(user, star)", nullptr, [](NetHttp& n) { n.queryDapeiTable(57, 88); }, "",
         Cmd::kShopPreview, -1, "", Bf, R"({"userId":57,"starId":"88"})"},
        {"queryDapeiTable()", nullptr, [](NetHttp& n) { n.queryDapeiTable(); }, "",
         Cmd::kStylingOrder, -1, "", Bf, "{}"},
        {"submitDapeiTable", nullptr,
         [](NetHttp& n) {
             // The same requirement as in the next row, here with a pay order id present.
             const DapeiYaoQiu req = requirement();
             // An amount of 0 is still sent, as the text "0.0000000". The last argument appears
             // nowhere in the expected body; orderId is PO-1 from the shared user instead.
             n.submitDapeiTable(57, &req, 0.0f, "not sent");
         },
         "", Cmd::kSubmitRequirement, -1, "", Bf,
         R"({"userId":57,"weaher":2,"season":"1,3","occasion":4,"style":5,"identity":6,)"
         R"("demand":"约会 \"正式\"","transactionAmount":"0.0000000","starId":88,"temperature":"25",)"
         R"("isShow":"11,12","prior":"13","orderId":"PO-1"})"},
        {"submitDapeiTable without pay order", U,
         [](NetHttp& n) {
             // Emptied inside the callable, after the user has been prepared, or prepareRowUser
             // would put PO-1 back.
             user().setPayOrderId("");
             const DapeiYaoQiu req = requirement();
             // 30.5 is exact in binary, so it prints as "30.5000000" without stray digits. The
             // orderId key stays in the body with an empty value; it is not left out.
             n.submitDapeiTable(57, &req, 30.5f, "");
         },
         "", Cmd::kSubmitRequirement, -1, "", Bf,
         R"({"userId":57,"weaher":2,"season":"1,3","occasion":4,"style":5,"identity":6,)"
         R"("demand":"约会 \"正式\"","transactionAmount":"30.5000000","starId":88,)"
         R"("temperature":"25","isShow":"11,12","prior":"13","orderId":""})"},
        {"queryDapeiYigui", nullptr, [](NetHttp& n) { n.queryDapeiYigui(57, 800023); }, "",
         Cmd::kOpenedWardrobe, -1, "", Bf, R"({"userId":57,"type":"800023"})"},
        {"setYiguiYin", nullptr, [](NetHttp& n) { n.setYiguiYin(57, 1, "901,902"); }, "",
         Cmd::kHideGarment, -1, "", Bf, R"({"userId":57,"type":1,"data":"901,902"})"},
        {"queryMyOrderList", nullptr, [](NetHttp& n) { n.queryMyOrderList(3, 0, 10); }, "",
         Cmd::kMyOrders, -1, "", Bf, R"({"userId":57,"status":3,"pageNo":0,"pageSize":10})"},
        {"queryMyOrderInfo", nullptr, [](NetHttp& n) { n.queryMyOrderInfo("O-5"); }, "",
         Cmd::kMyOrderDetail, -1, "", Bf, R"({"userId":57,"orderId":"O-5"})"},
        {"queryMyOrderTrack", nullptr, [](NetHttp& n) { n.queryMyOrderTrack("O-5"); }, "",
         Cmd::kOrderTrack, -1, "", Bf, R"({"orderId":"O-5"})"},
        {"queryMyOrderChange", nullptr,
         [](NetHttp& n) { n.queryMyOrderChange("O-5", 1, "不要了"); }, "", Cmd::kOrderChange, -1,
         "", Bf, R"({"orderId":"O-5","type":1,"reason":"不要了"})"},
        {"querySudokuBack", nullptr, [](NetHttp& n) { n.querySudokuBack("O-5"); }, "",
         Cmd::kOrderPhotosBack, -1, "", Bf, R"({"orderId":"O-5"})"},

        // the stylist's order management
        {"queryDinDanTab1", nullptr, [](NetHttp& n) { n.queryDinDanTab1(2, 10); }, "",
         Cmd::kOrderTabs, 1, "2", Bf, R"({"approver":57,"status":1,"pageNo":2,"pageSize":10})"},
        {"queryDinDanTab2", nullptr, [](NetHttp& n) { n.queryDinDanTab2(1, 10); }, "",
         Cmd::kOrderTabs, 2, "1", Bf, R"({"approver":57,"status":2,"pageNo":1,"pageSize":10})"},
        {"queryDinDanTab3", nullptr, [](NetHttp& n) { n.queryDinDanTab3(0, 10); }, "",
         Cmd::kOrderTabs, 7, "0", Bf, R"({"approver":57,"status":7,"pageNo":0,"pageSize":10})"},
        {"queryDinDanTab4", nullptr, [](NetHttp& n) { n.queryDinDanTab4(3, 5); }, "",
         Cmd::kOrderTabs, 3, "3", Bf, R"({"approver":57,"status":3,"pageNo":3,"pageSize":5})"},
        {"queryOrderDetail", nullptr, [](NetHttp& n) { n.queryOrderDetail("O-5"); }, "",
         Cmd::kOrderDetail, -1, "", Bf, R"({"userId":57,"orderId":"O-5"})"},
        {"acceptDapei", nullptr, [](NetHttp& n) { n.acceptDapei("O-5", 66); }, "",
         Cmd::kRequirementToDress, -1, "", Bf, R"({"orderId":"O-5","userId":66})"},
        {"lookYigui", nullptr, [](NetHttp& n) { n.lookYigui("O-5", 800024); }, "",
         Cmd::kOrderWardrobe, -1, "", Bf, R"({"orderId":"O-5","type":800024})"},
        {"submitDapei", nullptr,
         [](NetHttp& n) { n.submitDapei(66, "O-5", "1", "2", "", "4", "5", "好看"); }, "",
         Cmd::kSubmitOutfit, -1, "", Bf,
         R"({"orderId":"O-5","userId":66,"topId":"1","pantsId":"2","skirtId":"","shoesId":"4",)"
         R"("ornamentId":"5","message":"好看"})"},
        {"acceptOrder", nullptr, [](NetHttp& n) { n.acceptOrder("O-5"); }, "", Cmd::kOrderAction,
         -1, "doAcceptOrder", Bf, R"({"orderId":"O-5","approver":57,"action":"doAcceptOrder"})"},
        {"jujueOrder", nullptr, [](NetHttp& n) { n.jujueOrder("O-5", ""); }, "", Cmd::kOrderAction,
         -1, "doRejectOrder", Bf,
         R"({"orderId":"O-5","approver":57,"action":"doRejectOrder","message":""})"},
        {"renzhenOrderYes", nullptr, [](NetHttp& n) { n.renzhenOrderYes("O-5"); }, "",
         Cmd::kOrderAction, -1, "doAuthenticatePass", Bf,
         R"({"orderId":"O-5","approver":57,"action":"doAuthenticatePass"})"},
        {"renzhenOrderNo", nullptr, [](NetHttp& n) { n.renzhenOrderNo("O-5", "照片不清"); }, "",
         Cmd::kOrderAction, -1, "doAuthenticateUnPass", Bf,
         R"({"orderId":"O-5","approver":57,"action":"doAuthenticateUnPass","message":"照片不清"})"},

        // lists, public pages, follows, flowers and fans
        {"queryStarList", nullptr,
         [](NetHttp& n) { n.queryStarList("104", 1, "fansCountDesc", "夏"); }, "",
         Cmd::kCelebrities, -1, "", Bf,
         R"({"condition":"104","sex":1,"sortType":"fansCountDesc","name":"夏"})"},
        {"queryFansList", nullptr, [](NetHttp& n) { n.queryFansList(1, 4, "dateDes", 0, 10); }, "",
         Cmd::kFanShowList, -1, "", Bf,
         R"({"userId":57,"sex":1,"style":4,"sort":"dateDes","pageNo":0,"pageSize":10})"},
        {"queryFansList logged out", U, [](NetHttp& n) { n.queryFansList(1, 4, "dateDes", 0, 10); },
         "", Cmd::kFanShowList, -1, "", Bf,
         R"({"userId":0,"sex":1,"style":4,"sort":"dateDes","pageNo":0,"pageSize":10})", "",
         Login::Out},
        {"queryStyleList", nullptr, [](NetHttp& n) { n.queryStyleList(); }, "", Cmd::kStyles, -1,
         "", Bf, R"({"code":0})"},
        {"queryDarenList", nullptr,
         [](NetHttp& n) {
             // The keys are compared as text, so "12" sorts before "3" and the expected list is
             // "12|3" although 3 is the smaller number. The style names are not sent.
             const DarenFilter value = filter(0.5f, 99.9f, {{"3", "休闲"}, {"12", "通勤"}});
             // The filter is handed over by address and lives only as long as the callable runs.
             // The prices arrive as 0 and 99.
             n.queryDarenList(2, &value, 0, 10);
         },
         "", Cmd::kStylists, -1, "", Bf,
         R"({"sortTypeId":2,"startNum":0,"num":10,"minPrice":0,"maxPrice":99,"majorArray":"12|3"})"},
        {"queryDarenList one style", U,
         [](NetHttp& n) {
             // With a single style there is no "|" before or after it.
             const DarenFilter value = filter(10, 20, {{"7", "甜美"}});
             // The third argument is the start position and not a page number: 10 goes out
             // unchanged as startNum.
             n.queryDarenList(0, &value, 10, 10);
         },
         "", Cmd::kStylists, -1, "", Bf,
         R"({"sortTypeId":0,"startNum":10,"num":10,"minPrice":10,"maxPrice":20,"majorArray":"7"})"},
        {"queryDarenList no style", U,
         [](NetHttp& n) {
             // An empty map gives an empty majorArray, and prices of 0 are sent as 0; none of the
             // three keys is dropped.
             const DarenFilter value = filter(0, 0, {});
             n.queryDarenList(1, &value, 0, 10);
         },
         "", Cmd::kStylists, -1, "", Bf,
         R"({"sortTypeId":1,"startNum":0,"num":10,"minPrice":0,"maxPrice":0,"majorArray":""})"},
        {"queryMingXingShopInfo", nullptr, [](NetHttp& n) { n.queryMingXingShopInfo(58, 5); }, "",
         Cmd::kShopPage, -1, "", Bf, R"({"userId":57,"shopUserId":58})"},
        {"queryMingXingShopInfo logged out", U, [](NetHttp& n) { n.queryMingXingShopInfo(58, 5); },
         "", Cmd::kShopPage, -1, "", Bf, R"({"userId":0,"shopUserId":58})", "", Login::Out},
        {"queryMingXingFansList as the user", nullptr,
         [](NetHttp& n) { n.queryMingXingFansList(58, 0, 10, -1); }, "", Cmd::kShopFanShows, -1, "",
         Bf, R"({"shopUserId":58,"startNum":0,"num":10,"userId":57})"},
        {"queryMingXingFansList as 0", U, [](NetHttp& n) { n.queryMingXingFansList(58, 0, 10, 0); },
         "", Cmd::kShopFanShows, -1, "", Bf,
         R"({"shopUserId":58,"startNum":0,"num":10,"userId":0})"},
        {"queryChuanDaDarenInfoDetail", nullptr,
         [](NetHttp& n) { n.queryChuanDaDarenInfoDetail(88); }, "", Cmd::kProfileDetail, -1, "88",
         Bf, R"({"shopUserId":88})"},
        {"queryOrderInfo", nullptr, [](NetHttp& n) { n.queryOrderInfo("FS201506001"); }, "",
         Cmd::kFanShowPage, -1, "", Bf, R"({"orderId":"FS201506001","userId":"57"})"},
        {"queryOrderInfo logged out", U, [](NetHttp& n) { n.queryOrderInfo("FS201506001"); }, "",
         Cmd::kFanShowPage, -1, "", Bf, R"({"orderId":"FS201506001","userId":""})", "", Login::Out},
        {"querySonghuaList", nullptr, [](NetHttp& n) { n.querySonghuaList("FS201506001", 0, 20); },
         "", Cmd::kFlowerGivers, -1, "", Bf,
         R"({"orderId":"FS201506001","pageNo":0,"pageSize":20})"},
        {"addGuanzu follow", nullptr, [](NetHttp& n) { n.addGuanzu(57, 3001, 1); }, "",
         Cmd::kFollow, 1, "", Bf, R"({"fansId":57,"userId":3001,"type":1})"},
        {"addGuanzu unfollow", U, [](NetHttp& n) { n.addGuanzu(57, 3001, 0); }, "", Cmd::kFollow, 0,
         "", Bf, R"({"fansId":57,"userId":3001,"type":0})"},
        {"queryHisPravice", nullptr, [](NetHttp& n) { n.queryHisPravice(88, 2); }, "",
         Cmd::kOwnerPrivacy, -1, "", Bf, R"({"type":2,"ownerId":88})"},
        {"queryMyGuanzhuList", nullptr, [](NetHttp& n) { n.queryMyGuanzhuList(57, 1, 0, 10); }, "",
         Cmd::kFollows, -1, "", Bf, R"({"userId":57,"type":1,"start":0,"Num":10})"},
        {"queryAddGuanzhuList", nullptr, [](NetHttp& n) { n.queryAddGuanzhuList(88); }, "",
         Cmd::kAddableFollows, -1, "", Bf, R"({"id":88})"},
        {"queryFansManager", nullptr, [](NetHttp& n) { n.queryFansManager(2, 0, 10); }, "",
         Cmd::kFansManagement, -1, "", Bf, R"({"userId":57,"sort":2,"pageNo":0,"pageSize":10})"},
        {"queryFansManager logged out", U, [](NetHttp& n) { n.queryFansManager(2, 0, 10); }, "",
         Cmd::kFansManagement, -1, "", Bf, R"({"userId":0,"sort":2,"pageNo":0,"pageSize":10})", "",
         Login::Out},
        {"queryFansManagerPlaceTop", nullptr,
         [](NetHttp& n) { n.queryFansManagerPlaceTop("O-5", 1); }, "", Cmd::kPlaceFanOnTop, -1, "",
         Bf, R"({"userId":57,"orderId":"O-5","sort":1})"},
        {"qingStarHezuo", nullptr, [](NetHttp& n) { n.qingStarHezuo(0, 10, 57); }, "",
         Cmd::kCelebrityPartners, -1, "", Bf, R"({"mystarNo":0,"mystarSize":10,"userId":57})"},
        {"qingStarTuijian", nullptr, [](NetHttp& n) { n.qingStarTuijian(1, 10); }, "",
         Cmd::kRecommendedCelebrities, -1, "", Bf, R"({"starNo":1,"starSize":10})"},
        {"qingDarenHezuo", nullptr, [](NetHttp& n) { n.qingDarenHezuo(2, 10, 57); }, "",
         Cmd::kStylistPartners, -1, "", Bf, R"({"myTalentNo":2,"myTalentSize":10,"userId":57})"},
        {"qingDarenTuijian", nullptr, [](NetHttp& n) { n.qingDarenTuijian(3, 10); }, "",
         Cmd::kRecommendedStylists, -1, "", Bf, R"({"talentNo":3,"talentSize":10})"},
        {"queryCamera", nullptr, [](NetHttp& n) { n.queryCamera(0, 10); }, "", Cmd::kPhotographers,
         -1, "", Bf, R"({"appId":3,"typeid":1,"pageNo":0,"pageSize":10})"},

        // diaries, feedback, messages, search and settings
        {"querychuandarijilist", nullptr, [](NetHttp& n) { n.querychuandarijilist(88, 57, 0, 10); },
         "", Cmd::kDiaries, -1, "", Bf, R"({"userId":88,"lookUser":57,"startNum":0,"num":10})"},
        {"querydiarydetailinfo", nullptr,
         [](NetHttp& n) { n.querydiarydetailinfo("RJ201506010001", 57); }, "", Cmd::kDiaryDetail,
         -1, "", Bf, R"({"orderId":"RJ201506010001","lookUser":57})"},
        {"queryDarenchuandaxiangqing", nullptr,
         [](NetHttp& n) { n.queryDarenchuandaxiangqing("RJ201506010001", 57); }, "",
         Cmd::kStylistDiary, -1, "", Bf, R"({"lookUser":57,"orderId":"RJ201506010001"})"},
        {"delChuandariji", nullptr, [](NetHttp& n) { n.delChuandariji("D-1"); }, "",
         Cmd::kDeleteDiary, -1, "", Bf, R"({"orderId":"D-1"})"},
        {"upyijianInfo feedback", nullptr, [](NetHttp& n) { n.upyijianInfo(57, "很好", 0, ""); },
         "", Cmd::kFeedback, -1, "", Bf, R"({"userId":57,"advice":"很好","type":0,"target":""})"},
        {"upyijianInfo complaint", U, [](NetHttp& n) { n.upyijianInfo(57, "抄袭", 1, "D-1"); }, "",
         Cmd::kFeedback, -1, "", Bf, R"({"userId":57,"advice":"抄袭","type":1,"target":"D-1"})"},
        {"queryMyMsgAll", nullptr, [](NetHttp& n) { n.queryMyMsgAll("57"); }, "",
         Cmd::kMessageCounts, -1, "", Bf, R"({"userId":"57"})"},
        {"queryMessage", nullptr, [](NetHttp& n) { n.queryMessage(57, 0, 10); }, "", Cmd::kMessages,
         -1, "", Bf, R"({"userId":57,"pageNo":0,"pageSize":10})"},
        {"delMessage", nullptr, [](NetHttp& n) { n.delMessage(57, "3,4"); }, "",
         Cmd::kDeleteMessages, -1, "", Bf, R"({"userId":57,"id":"3,4"})"},
        {"queryMessageInfo", nullptr, [](NetHttp& n) { n.queryMessageInfo(501); }, "",
         Cmd::kMessageDetail, -1, "", Bf, R"({"userId":57,"id":501})"},
        {"searchRequest", nullptr, [](NetHttp& n) { n.searchRequest(1, 0, 10, "A&B=\"c\""); }, "",
         Cmd::kSearch, -1, "", Bf, R"({"type":1,"pageNo":0,"pageSize":10,"value":"A&B=\"c\""})"},
        {"gethotsearch", nullptr, [](NetHttp& n) { n.gethotsearch(10); }, "", Cmd::kHotSearches, -1,
         "", Bf, R"({"reqTop":10})"},
        {"saveSearchHotInfo", nullptr, [](NetHttp& n) { n.saveSearchHotInfo(57, "李", 2); }, "",
         Cmd::kRecordSearch, -1, "", Bf, R"({"userId":57,"inputString":"李","searchType":2})"},
        // The celebrity 59 keeps its password, so the server says yes in both editions.
        {"sendChangePassWord", U,
         [](NetHttp& n) { n.sendChangePassWord("59", "demo123", "demo123"); }, "",
         Cmd::kChangePassword, -1, "", Wire::Bare,
         R"({"userId":"59","newpassword":"demo123","oldpassword":"demo123"})"},
        {"sendChangePassWord", M,
         [](NetHttp& n) { n.sendChangePassWord("59", "demo123", "demo123"); }, "",
         Cmd::kChangePassword, -1, "", Bf,
         R"({"userId":"59","newpassword":"demo123","oldpassword":"demo123"})"},
        {"queryPrivateSetting", nullptr, [](NetHttp& n) { n.queryPrivateSetting(57); }, "",
         Cmd::kSettings, -1, "", Bf, R"({"type":1,"userId":57})"},
        {"submitPrivateSetting", nullptr, [](NetHttp& n) { n.submitPrivateSetting(57, "1|0|1|1"); },
         "", Cmd::kSettings, -1, "", Bf,
         R"({"status":"1|0|1|1","type":1,"userId":57,"action":"submit"})"},
        {"querySystemSetting", nullptr, [](NetHttp& n) { n.querySystemSetting(57); }, "",
         Cmd::kSettings, -1, "", Bf, R"({"type":2,"userId":57})"},
        {"submitSystemSetting", nullptr, [](NetHttp& n) { n.submitSystemSetting(57, "0|1"); }, "",
         Cmd::kSettings, -1, "", Bf, R"({"status":"0|1","type":2,"userId":57,"action":"submit"})"},

        // shadow paid photos
        {"queryCityList", nullptr, [](NetHttp& n) { n.queryCityList(116.5f, 39.25f); }, "",
         Cmd::kCities, -1, "", Bf, R"({"x":116.5,"y":39.25})"},
        {"queryYingziList", nullptr, [](NetHttp& n) { n.queryYingziList(12, 0, 10); }, "",
         Cmd::kCityShadows, -1, "", Bf, R"({"cityId":12,"startNum":0,"num":10})"},
        {"queryShadowInfo", nullptr, [](NetHttp& n) { n.queryShadowInfo(9, 0, 5); }, "",
         Cmd::kShadowProfile, -1, "", Bf, R"({"customId":9,"startNum":0,"num":5})"},
        {"queryShadowPay", nullptr, [](NetHttp& n) { n.queryShadowPay(3001, 20, "wx-1"); }, "",
         Cmd::kShadowOrder, -1, "", Bf,
         R"({"userId":57,"shadowId":3001,"count":20,"weixin":"wx-1"})"},
        {"queryShadowCancleOrder", nullptr, [](NetHttp& n) { n.queryShadowCancleOrder("S-1"); }, "",
         Cmd::kShadowOrder, -1, "", Bf, R"({"orderId":"S-1"})"},
        {"queryMakeFriendList", nullptr, [](NetHttp& n) { n.queryMakeFriendList(9, 17); }, "",
         Cmd::kBindShadow, 17, "17", Bf, R"({"customId":9,"userId":57})"},
        {"queryMyShadow", nullptr, [](NetHttp& n) { n.queryMyShadow(); }, "", Cmd::kMyShadow, -1,
         "", Bf, R"({"userId":57})"},
        {"queryShadowComment", nullptr, [](NetHttp& n) { n.queryShadowComment(9, "专业"); }, "",
         Cmd::kReviewShadow, -1, "", Bf, R"({"userId":57,"id":9,"review":"专业"})"},

        // shop, applications, certification and celebrity profile
        {"shenQingDaren", nullptr, [](NetHttp& n) { n.shenQingDaren(application()); }, "",
         Cmd::kStylistApplication, -1, "", Bf,
         R"({"userId":57,"name":"王小明","identity":"11010519491231002X","password":"135790",)"
         R"("cardOwner":"王小明","bankCard":"6222000011112222","bankName":"招商银行"})"},
        {"submitMingRenshenqing", nullptr,
         [](NetHttp& n) {
             // The order of the arguments is not the order of the body: the nickname comes third
             // here and last there. The final argument is finished JSON and has to be placed in
             // the body as an array; put in quotes as a string, it would no longer match.
             n.submitMingRenshenqing(
                 57, "李四", "小李", "110105194912310021", "2", "13800000057", "pub-1",
                 R"([{"zhengmingren":"张","mobile":"13900000139","content":"主持"}])");
         },
         "", Cmd::kCelebrityApplication, -1, "", Bf,
         R"({"userId":57,"name":"李四","type":"2","identity":"110105194912310021",)"
         R"("mobile":"13800000057","publicAccount":"pub-1",)"
         R"("experience":[{"zhengmingren":"张","mobile":"13900000139","content":"主持"}],)"
         R"("nickName":"小李"})"},
        {"submitShopRenZhen", nullptr,
         [](NetHttp& n) { n.submitShopRenZhen(57, "王", "11010519491231002X"); }, "",
         Cmd::kCertification, -1, "", Bf,
         R"({"userId":57,"name":"王","identity":"11010519491231002X"})"},
        {"setBankCard", nullptr, [](NetHttp& n) { n.setBankCard("王", 57, "6222"); }, "",
         Cmd::kBankCard, -1, "", Bf, R"({"userId":57,"bankCard":"6222","cardOwner":"王"})"},
        {"queryBankList", nullptr, [](NetHttp& n) { n.queryBankList(); }, "", Cmd::kBanks, -1, "",
         Bf, R"({"userId":12})"},
        {"saveBankInfo", nullptr, [](NetHttp& n) { n.saveBankInfo("王", 57, "6222", "银行"); }, "",
         Cmd::kSaveBank, -1, "", Bf,
         R"({"userId":57,"bankCard":"6222","cardOwner":"王","bankName":"银行"})"},
        {"submitShopLastInfo", nullptr, [](NetHttp& n) { n.submitShopLastInfo(57); }, "",
         Cmd::kOpenShop, -1, "", Bf, R"({"userId":57})"},
        {"queryDianpuInfo", nullptr, [](NetHttp& n) { n.queryDianpuInfo(kRowStylist); }, "",
         Cmd::kShopProfile, -1, "", Bf, R"({"userId":58})"},
        {"saveDianpuInfo", nullptr,
         [](NetHttp& n) { n.saveDianpuInfo(kRowStylist, 5, 2, "口号", 19.9f, "1,3", "经历"); }, "",
         Cmd::kSaveShopProfile, -1, "", Bf,
         R"({"userId":58,"operationLonger":5,"replyLonger":2,"slogan":"口号","price":19,)"
         R"("majorStyle":"1,3","formerly":"经历"})"},
        {"queryCloseStore", nullptr, [](NetHttp& n) { n.queryCloseStore(); }, "", Cmd::kCloseShop,
         -1, "", Bf, R"({"userId":57})"},
        {"queryPinglunMgrList", nullptr,
         [](NetHttp& n) { n.queryPinglunMgrList(88, 0, 10, "all"); }, "", Cmd::kShopComments, -1,
         "", Bf, R"({"userId":88,"startNum":0,"num":10,"type":"all"})"},
        {"queryMingrenManagerInfo", nullptr,
         [](NetHttp& n) {
             // The next call has no user argument, so the user has to be switched first for the
             // body to say 59.
             beUser(kRowCelebrity);
             n.queryMingrenManagerInfo();
         },
         "", Cmd::kCelebrityProfile, -1, "", Bf, R"({"userId":59})"},
        {"queryMingrenManagerSaveInfo", nullptr,
         [](NetHttp& n) {
             // Needed again although the row above does the same, since the user is prepared anew
             // between rows.
             beUser(kRowCelebrity);
             // The first two numbers go to ansTime and doTime in that order, and the third to
             // price.
             n.queryMingrenManagerSaveInfo(2, 3, 500, "你好");
         },
         "", Cmd::kSaveCelebrityProfile, -1, "", Bf,
         R"({"userId":59,"ansTime":2,"doTime":3,"price":500,"slogan":"你好"})"},

        // sub-accounts
        {"lookupSubAccount", nullptr, [](NetHttp& n) { n.lookupSubAccount(57); }, "",
         Cmd::kSubAccounts, -1, "", Bf, R"({"userId":57})"},
        // A new login's number takes a code once and is then taken: one edition each.
        {"getYanzhenSubAccount", U, [](NetHttp& n) { n.getYanzhenSubAccount(57, "13900000306"); },
         "", Cmd::kSubAccountCode, -1, "", Bf, R"({"userId":57,"mobile":"13900000306"})"},
        {"createSubAccount", U,
         [](NetHttp& n) { n.createSubAccount(57, "13900000306", "pw-new", kRowSmsCode); }, "",
         Cmd::kCreateSubAccount, -1, "", Bf,
         R"({"userId":57,"mobile":"13900000306","password":"pw-new","code":"864200"})"},
        {"getYanzhenSubAccount for the celebrity edition", M,
         [](NetHttp& n) { n.getYanzhenSubAccount(57, "13900000307"); }, "", Cmd::kSubAccountCode,
         -1, "", Bf, R"({"userId":57,"mobile":"13900000307"})"},
        {"queryChildAccountRigster", M,
         [](NetHttp& n) {
             // The phone number goes out under username, not mobile as in createSubAccount. The
             // last three arguments do not appear in the body. The row just above asks for the
             // code of this same number, so the two must stay in this order.
             n.queryChildAccountRigster(57, "13900000307", "pw-new", kRowSmsCode, 1, "a", "b");
         },
         "", Cmd::kCelebritySubAccount, -1, "", Bf,
         R"({"userId":57,"username":"13900000307","password":"pw-new","code":"864200"})"},
        {"querySubAccount", nullptr, [](NetHttp& n) { n.querySubAccount(57, "303"); }, "",
         Cmd::kSubAccountRights, -1, "", Bf, R"({"userId":57,"subId":"303","projectId":1})"},
        // The demo shop 57 has one sub-account, 303; a sub-account that is not the shop's is
        // refused.
        {"delSubAccount", nullptr, [](NetHttp& n) { n.delSubAccount(57, "12"); }, "",
         Cmd::kDeleteSubAccount, -1, "", Bf, R"({"userId":57,"subId":"12"})", "", Login::In,
         Demo::Refuses},
        // The tag carries the rights only when a sub-account saves its own.
        {"setSubAccountAuth by the main account", nullptr,
         [](NetHttp& n) { n.setSubAccountAuth(57, "303", "1,2,7"); }, "",
         Cmd::kSaveSubAccountRights, -1, "", Bf,
         R"({"userId":57,"subId":"303","authoritys":"1,2,7","projectId":1})"},
        {"setSubAccountAuth of itself", U,
         [](NetHttp& n) {
             // The acting sub-account, 303, has the same number as the id passed below, which
             // makes this a save of its own rights.
             beSubAccount(303);
             // The tag has to repeat the rights text "1,2,7"; the body is the same as when the
             // main account saves.
             n.setSubAccountAuth(57, "303", "1,2,7");
         },
         "", Cmd::kSaveSubAccountRights, -1, "1,2,7", Bf,
         R"({"userId":57,"subId":"303","authoritys":"1,2,7","projectId":1})"},
        {"setSubAccountAuth of another", U,
         [](NetHttp& n) {
             // Still sub-account 303, but the id passed below is 13, so the tag stays empty.
             beSubAccount(303);
             // The request goes out in spite of the mismatch: the refusal comes from the demo
             // server, not from the client.
             n.setSubAccountAuth(57, "13", "1");
         },
         "", Cmd::kSaveSubAccountRights, -1, "", Bf,
         R"({"userId":57,"subId":"13","authoritys":"1","projectId":1})", "", Login::In,
         Demo::Refuses},
        {"setSubAccountAuth id with trailing text", U,
         [](NetHttp& n) {
             // The sub id equals the digits at the start of "303x", which is what makes the next
             // call a close miss.
             beSubAccount(303);
             // A conversion that stops at the first letter would read 303 and take this for its
             // own id. The empty tag requires the whole text to be the number.
             n.setSubAccountAuth(57, "303x", "1");
         },
         "", Cmd::kSaveSubAccountRights, -1, "", Bf,
         R"({"userId":57,"subId":"303x","authoritys":"1","projectId":1})", "", Login::In,
         Demo::Refuses},
        {"setSubAccountAuth id that is no number", U,
         [](NetHttp& n) {
             // Zero is what a lenient conversion returns for text without digits, so this sub id
             // would match "abc" by accident.
             beSubAccount(0);
             // The tag must stay empty, so text that is no number may not count as sub id 0.
             n.setSubAccountAuth(57, "abc", "1");
         },
         "", Cmd::kSaveSubAccountRights, -1, "", Bf,
         R"({"userId":57,"subId":"abc","authoritys":"1","projectId":1})", "", Login::In,
         Demo::Refuses},

        // uploads
        {"uploadYifu", nullptr, [picture](NetHttp& n) { n.uploadYifu(57, 2, picture); },
         "userUploadTrappings", Cmd::kUploadGarment, 0, "", Up, R"({"userId":57,"typeId":2})",
         bytes},
        {"uploadYifu without picture", U, [](NetHttp& n) { n.uploadYifu(57, 2, ""); },
         "userUploadTrappings", Cmd::kUploadGarment, 0, "", Up, R"({"userId":57,"typeId":2})", ""},
        {"uploadKouTuYiFu", nullptr,
         [picture](NetHttp& n) { n.uploadKouTuYiFu(57, 2001, 2, picture); }, "userUploadTrappings",
         Cmd::kUploadCutout, 0, "", Up, R"({"userId":57,"typeId":2,"apparelId":2001})", bytes},
        {"queryMyClip", nullptr, [picture](NetHttp& n) { n.queryMyClip(clippedCloth(picture)); },
         "userUploadTrappings.do", Cmd::kCommitClip, 0, "", Up,
         R"({"ClothStyle":1,"FabricsType":2,"ColorType":3,"FitType":4,"Content":"棉","userId":57})",
         bytes},
        {"SaveUserHeadimg", nullptr,
         [picture](NetHttp& n) { n.SaveUserHeadimg(picture, 57, "head"); },
         "userUploadHeadSculpture", Cmd::kUploadHead, 0, "", Up, R"({"userId":57,"type":"head"})",
         bytes},
        {"uploadShareImg", nullptr, [picture](NetHttp& n) { n.uploadShareImg(57, picture); },
         "userShareUploadImage", Cmd::kUploadShare, 0, "", Up, R"({"userId":57})", bytes},
        {"uploadShareImg of a missing file", U,
         [](NetHttp& n) {
             // Announced before the upload, because the message is written while the call runs.
             expectLog("cannot read");
             // The upload is not given up when the file cannot be read: the request still goes out
             // with its members, and the expected bytes are empty, as in the row of uploadYifu
             // without a picture.
             n.uploadShareImg(57, "/nonexistent/trevolune/share.png");
         },
         "userShareUploadImage", Cmd::kUploadShare, 0, "", Up, R"({"userId":57})", ""},
        {"createchuandariji", nullptr,
         [picture](NetHttp& n) { n.createchuandariji(57, picture, "今天的穿搭", "2001,2002"); },
         "userUploadShow", Cmd::kUploadDiary, 0, "", Up,
         R"({"userId":57,"appId":"2001,2002","commentContent":"今天的穿搭"})", bytes},
        {"queryMingrenManagerImage", nullptr,
         [picture](NetHttp& n) {
             // Comes before the upload because the call takes only the picture and a place, and
             // the body has to name user 59.
             beUser(kRowCelebrity);
             // The 3 goes into the member place and has no effect on the sub command, which stays
             // 0.
             n.queryMingrenManagerImage(picture, 3);
         },
         "starUploadShow", Cmd::kUploadCelebrityShow, 0, "", Up, R"({"userId":59,"place":3})",
         bytes},
        {"queryMingrenManagerHead", nullptr,
         [picture](NetHttp& n) {
             // Makes the body say 59, where SaveUserHeadimg is given its user id, 57, as an
             // argument.
             beUser(kRowCelebrity);
             // Uses the same path as SaveUserHeadimg, userUploadHeadSculpture, so the command
             // number is what tells the two uploads apart.
             n.queryMingrenManagerHead(picture, "head");
         },
         "userUploadHeadSculpture", Cmd::kUploadCelebrityHead, 0, "", Up,
         R"({"userId":59,"type":"head"})", bytes},
        {"queryUpdataImageForRenzheng", nullptr,
         [picture](NetHttp& n) { n.queryUpdataImageForRenzheng("O-5", picture, 4.5f, "满意"); },
         "userUploadShow", Cmd::kUploadCertification, 0, "", Up,
         R"({"orderId":"O-5","score":4.5,"commentContent":"满意"})", bytes},
        {"uploadShopCard front", nullptr,
         [picture](NetHttp& n) { n.uploadShopCard(57, 1, picture); }, "applyTalentUploadPhoto.do",
         Cmd::kUploadCardFront, 0, "", Up, R"({"userId":57,"typeId":1})", bytes},
        {"uploadShopCard back", nullptr,
         [picture](NetHttp& n) { n.uploadShopCard(57, 3, picture); }, "applyTalentUploadPhoto.do",
         Cmd::kUploadCardBack, 0, "", Up, R"({"userId":57,"typeId":3})", bytes},
        {"uploadShopCard other type", U,
         [picture](NetHttp& n) { n.uploadShopCard(57, 2, picture); }, "applyTalentUploadPhoto.do",
         0, 0, "", Up, R"({"userId":57,"typeId":2})", bytes},
    };
}

}  // namespace tvtest
