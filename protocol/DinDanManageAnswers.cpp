/*
 * Turns the stylist-side order answers into events for the screens. DinDanHandler calls a handler
 * with a parsed root object; the handler logs the raw text, stops if AnswerReader::succeeded
 * refuses the answer, fills models from the JSON and dispatches them. No state survives between
 * answers. Tab pages and garment lists are locals lent to the dispatch, whereas the two order
 * models are moved out to the listener. The order of steps matters where one reader extends or
 * overwrites what another has filled, as with the certification pictures and the order track.
 */
#include "protocol/DinDanManageAnswers.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/CompleteOrderRes.h"
#include "protocol/DarenOrderInfoRes.h"
#include "protocol/MyKaiFangYiGuiRes.h"
#include "protocol/OrderGMTabRes.h"
#include "protocol/ResponseJson.h"
#include "protocol/WaitingDaPeiRes.h"
#include "protocol/WaitingOrderRes.h"
#include "protocol/WaitingValidateRes.h"

namespace {

using Json = rapidjson::Value;
using Garments = std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>;

// Applies to the order detail only: with nine pictures already stored, the tenth and later ones
// are left out.
constexpr int kGridImagesMax = 9;

// Steps of the order track.
enum Dynamic { kAccepted = 2, kCertified = 3, kDressed = 6, kFinished = 7 };

// Pairs the tag a request was sent with and the event its successful answer raises; the tag is the
// only thing that tells the actions of 216 apart.
struct ActionEvent {
    const char* tag;
    EventKey<void> event;
};

// Passing and refusing a certification raise the same event, and it carries no data, so a listener
// cannot tell the two outcomes apart from the event.
constexpr ActionEvent kActionEvents[] = {
    {"doAcceptOrder", DinDanHandler::kAcceptOrderSuccess},
    {"doAuthenticatePass", DinDanHandler::kRenzhenOrderSuccess},
    {"doAuthenticateUnPass", DinDanHandler::kRenzhenOrderSuccess},
    {"doRejectOrder", DinDanHandler::kJujueOrderSuccess},
};

EventCenter& events() { return *EventCenter::getInstance(); }

// The default case is sub-command 7, the only other one that DinDanHandler::claims lets through.
void logTab(const DinDanHandler::Answer& answer) {
    const char* text = answer.text.c_str();
    switch (answer.subCMD) {
        case 1:
            tv::Log::info("cmd_main_dindan_gm=====cmd_sub_dindan1:%d:%d----->%s", answer.mainCMD,
                          answer.subCMD, text);
            break;
        case 2:
            tv::Log::info("cmd_main_dindan_gm=====cmd_sub_dindan2:%d:%d--->%s", answer.mainCMD,
                          answer.subCMD, text);
            break;
        case 3:
            tv::Log::info("cmd_main_dindan_gm=====cmd_sub_dindan3:%s", text);
            break;
        default:
            tv::Log::info("cmd_main_dindan_gm=====cmd_sub_dindan4:%d:%d--->%s", answer.mainCMD,
                          answer.subCMD, text);
            break;
    }
}

// Fills the fields that the first two tabs share. The caller names the member holding the day
// count, because the two tabs read it from different ones: "datediff1" for tab 1 and "datediff2"
// for tab 2.
void fillWaiting(const Json& entry, int page, const char* daysMember, WaitingOrderRes& row) {
    row.photo = getJson(entry, "photo", "");
    row.name = AnswerMembers::eitherText(entry, "nick_name", "name");
    row.demand = getJson(entry, "demand", "");
    row.page = page;
    row.orderId = getJson(entry, "orderId", "");
    row.days = getJson(entry, daysMember, 0);
    row.amount = AnswerMembers::truncated(entry, "transactionAmount");
    row.apparels = getJson(entry, "apparels", 0);
}

// readTab picks among these overloads by its row type. A WaitingDaPeiRes also binds to this
// parameter, so without its own overload below the code would still compile, but would read the
// wrong day count and leave applyer unset.
void fillRow(const Json& entry, int page, WaitingOrderRes& row) {
    fillWaiting(entry, page, "datediff1", row);
}

void fillRow(const Json& entry, int page, WaitingDaPeiRes& row) {
    fillWaiting(entry, page, "datediff2", row);
    row.applyer = getJson(entry, "applyer", 0);
}

// Certification rows have no day count or amount, and their pictures are not set here:
// attachGridImages adds them once all rows exist.
void fillRow(const Json& entry, int page, WaitingValidateRes& row) {
    row.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    row.photo = getJson(entry, "photo", "");
    row.name = getJson(entry, "nick_name", "");
    row.demand = getJson(entry, "demand", "");
    row.page = page;
    row.orderId = getJson(entry, "orderId", "");
}

void fillRow(const Json& entry, int page, CompleteOrderRes& row) {
    row.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    row.name = AnswerMembers::eitherText(entry, "nick_name", "name");
    row.createdate = getJson(entry, "createdate", "");
    row.amount = AnswerMembers::truncated(entry, "transactionAmount");
    row.page = page;
    row.orderId = getJson(entry, "orderId", "");
    row.date = getJson(entry, "date", "");
    row.commentStatus = getJson(entry, "commentStatus", 0);
    row.photo = getJson(entry, "photo", "");
}

// Every nine-grid picture goes to the first row of its order.
void attachGridImages(const Json& root, OrderGMTabRes<WaitingValidateRes>& tab) {
    // The rows must have been read before this runs, since pictures are matched to them by order
    // id. A picture whose order is not on this page finds no row and is dropped.
    ResponseJson::forEachObject(ResponseJson::array(root, "gonggeList"), [&](const Json& entry) {
        const std::string orderId = getJson(entry, "orderId", "");
        for (const auto& row : tab.rows) {
            if (row->orderId != orderId) continue;
            row->gridImages.push_back(getJson(entry, "imageUrl", ""));
            // This leaves the lambda, not the function: the search for this picture ends and the
            // next one is taken. With rows A, B, A, a picture of A goes to the first row alone.
            return;
        }
    });
}

template <class Row>
void readTab(const Json& root, int page, OrderGMTabRes<Row>& tab) {
    // The count is the answer's own member and is not derived from the rows, so it need not equal
    // rows.size().
    tab.count = getJson(root, "count", 0);
    ResponseJson::forEachObject(ResponseJson::array(root, "orders"), [&](const Json& entry) {
        auto row = std::make_unique<Row>();
        // The static type of the row selects the overload here, so a new kind of tab needs its own
        // fillRow declared above this template.
        fillRow(entry, page, *row);
        tab.rows.push_back(std::move(row));
    });
}

template <class Row>
void dispatchTab(EventKey<OrderGMTabRes<Row>> event, const Json& root, int page) {
    // The page is destroyed on return, so a listener has to take what it needs from the rows
    // during the dispatch.
    OrderGMTabRes<Row> tab;
    readTab(root, page, tab);
    events().dispatch(event, tab);
}

// Stands apart from dispatchTab because the pictures have to be attached between reading the rows
// and dispatching them; a listener would otherwise see rows without pictures.
void dispatchCertificationTab(const Json& root, int page) {
    OrderGMTabRes<WaitingValidateRes> tab;
    readTab(root, page, tab);
    attachGridImages(root, tab);
    events().dispatch(DinDanHandler::kOrderGMTab4Data, tab);
}

// Shared by the answers 215 and 213, so a change to a key here affects both the dressing screen's
// data and the order detail.
void readRequirement(const Json& entry, DarenOrderInfoRes& order) {
    order.photo = getJson(entry, "photo", "");
    order.name = getJson(entry, "nick_name", "");
    order.orderId = getJson(entry, "orderId", "");
    order.season = getJson(entry, "season", "");
    order.occasion = getJson(entry, "occasion", "");
    order.style = getJson(entry, "style", "");
    order.identity = getJson(entry, "identity", "");
    order.weather = getJson(entry, "weaher", "");
    order.temperature = getJson(entry, "temperature", "");
    order.demand = getJson(entry, "demand", "");
}

void readDetails(const Json& details, DarenOrderInfoRes& order) {
    readRequirement(details, order);
    order.message = getJson(details, "message", "");
    order.outfitImageUrl = getJson(details, "collocationImageUrl", "");
    std::tie(order.createdDate, order.createdTime) =
        AnswerMembers::dateAndTime(getJson(details, "createDate", ""));
    // This is a first value only: readTrack runs later and replaces it when the track holds a
    // certification step.
    std::tie(order.certifiedDate, order.certifiedTime) =
        AnswerMembers::dateAndTime(getJson(details, "date", ""));
}

void readTrack(const Json& root, DarenOrderInfoRes& order) {
    ResponseJson::forEachObject(
        ResponseJson::array(root, "orderDynamiCrecordList"), [&](const Json& entry) {
            const auto when = AnswerMembers::dateAndTime(getJson(entry, "arisesDate", ""));
            // An entry without a step number reads as 0 and is ignored, like any number not listed
            // in the enum. If a step occurs twice, the later entry wins. An entry with dynamic 6,
            // for instance, sets the dressed date and time and leaves the others alone.
            switch (getJson(entry, "dynamic", 0)) {
                case kAccepted:
                    std::tie(order.acceptedDate, order.acceptedTime) = when;
                    break;
                case kDressed:
                    std::tie(order.dressedDate, order.dressedTime) = when;
                    break;
                case kCertified:
                    std::tie(order.certifiedDate, order.certifiedTime) = when;
                    break;
                case kFinished:
                    std::tie(order.finishedDate, order.finishedTime) = when;
                    break;
                default:
                    break;
            }
        });
}

void readGarmentsAndGrid(const Json& root, DarenOrderInfoRes& order) {
    ResponseJson::forEachObject(ResponseJson::array(root, "apparelList"), [&](const Json& entry) {
        auto garment = std::make_unique<YiGuiImg>();
        garment->imageUrl = getJson(entry, "imageUrl", "");
        order.garments.push_back(std::move(garment));
    });
    ResponseJson::forEachObject(ResponseJson::array(root, "tColCollocationGongGeList"),
                                [&](const Json& entry) {
                                    // The size is tested before the append, so the list can reach
                                    // nine pictures but not pass it. The garments above have no
                                    // such limit.
                                    if (order.gridImages.size() < kGridImagesMax)
                                        order.gridImages.push_back(getJson(entry, "imageUrl", ""));
                                });
}

// Both wardrobe answers end here, but they fill different fields: 406 sets prior and isShow, 232
// sets dispose and type. A listener finds the other pair at its initial values.
void dispatchGarments(Garments& garments) {
    events().dispatch(DinDanHandler::kKaifangYiguiResult, garments);
}

}  // namespace

void DinDanManageAnswers::onOrderTab(const Answer& answer) {
    logTab(answer);
    const Json& root = *answer.root;
    if (!AnswerReader::succeeded(root, 1)) return;
    // The page number comes from the tag of the request, not from the answer, and is copied into
    // each row.
    const int page = ResponseJson::leadingInt(answer.tag);
    switch (answer.subCMD) {
        case 1:
            dispatchTab<WaitingOrderRes>(DinDanHandler::kOrderGMTab1Data, root, page);
            break;
        case 2:
            dispatchTab<WaitingDaPeiRes>(DinDanHandler::kOrderGMTab2Data, root, page);
            break;
        case 3:
            // Sub-commands and event numbers do not run in parallel: 3 feeds the Tab4 event, and
            // 7, the default case, feeds Tab3.
            dispatchCertificationTab(root, page);
            break;
        default:
            dispatchTab<CompleteOrderRes>(DinDanHandler::kOrderGMTab3Data, root, page);
            break;
    }
}

void DinDanManageAnswers::onOrderAction(const Answer& answer) {
    tv::Log::info("cmd_main_do_order=====cmd_sub_dindan4:%d:%s--->%s", answer.mainCMD,
                  answer.tag.c_str(), answer.text.c_str());
    if (!AnswerReader::succeeded(*answer.root, 1)) return;
    for (const ActionEvent& action : kActionEvents) {
        // The whole tag has to match. A successful answer with an unlisted tag raises no event.
        if (answer.tag == action.tag) {
            events().dispatch(action.event);
            return;
        }
    }
}

void DinDanManageAnswers::onAcceptDapei(const Answer& answer) {
    tv::Log::info("cmd_main_accept_dapei:%d--->%s", answer.mainCMD, answer.text.c_str());
    const Json& root = *answer.root;
    if (!AnswerReader::succeeded(root, 1)) return;
    const Json* orders = ResponseJson::array(root, "tColCollOrderMap");
    // Indexing an empty array is not allowed in RapidJSON, so emptiness is tested before the first
    // element is touched. Only that first order is used, even if the array holds more.
    if (!orders || orders->Empty() || !(*orders)[0].IsObject()) return;
    auto order = std::make_unique<DarenOrderInfoRes>();
    readRequirement((*orders)[0], *order);
    // Ownership goes to the listener with the move, so the order must not be used after this line.
    events().dispatch(DinDanHandler::kDapeiCaozuoQuery, std::move(order));
}

void DinDanManageAnswers::onOrderDetail(const Answer& answer) {
    tv::Log::info("cmd_main_order_detail:%d--->%s", answer.mainCMD, answer.text.c_str());
    const Json& root = *answer.root;
    if (!AnswerReader::succeeded(root, 1)) return;
    auto order = std::make_unique<DarenOrderInfoRes>();
    // The fallback is -1 rather than 0, which keeps a missing user id distinct from an id of 0.
    order->applyerUserId = getJson(root, "applyerUserId", -1);
    // Without this object the handler does not give up: the track, garments and pictures are still
    // read and the event is still sent, with the requirement texts left at their initial values.
    if (const Json* details = ResponseJson::object(root, "toBeAcceptedOrderDetails"))
        readDetails(*details, *order);
    // Has to follow readDetails. In the reverse order the "date" of the details would overwrite
    // the certification time found in the track.
    readTrack(root, *order);
    readGarmentsAndGrid(root, *order);
    events().dispatch(DinDanHandler::kDarenOrderInfoData, std::move(order));
}

void DinDanManageAnswers::onDapeiYigui(const Answer& answer) {
    tv::Log::info("cmd_main_kaifang_yigui:%d-->%s", answer.mainCMD, answer.text.c_str());
    const Json& root = *answer.root;
    // This answer is checked against 0, whereas the other handlers here pass 1.
    if (!AnswerReader::succeeded(root, 0)) return;
    const Json* list = ResponseJson::array(root, "apparellist");
    // A missing list raises no event, but an empty one does, with an empty vector, so a listener
    // must accept zero garments.
    if (!list) return;
    // The same element type as 232's, so the one listener of the event reads either answer.
    Garments garments;
    for (const Json& entry : list->GetArray()) {
        auto garment = std::make_unique<MyKaiFangYiGuiRes>();
        garment->imageUrl = getJson(entry, "imageUrl", "");
        garment->prior = getJson(entry, "prior", 0);
        garment->isShow = getJson(entry, "isShow", 0);
        garment->apparelId = getJson(entry, "apparelId", 0);
        garments.push_back(std::move(garment));
    }
    dispatchGarments(garments);
}

void DinDanManageAnswers::onLookYigui(const Answer& answer) {
    tv::Log::info("cmd_main_look_order_yigui:%d--->%s", answer.mainCMD, answer.text.c_str());
    const Json& root = *answer.root;
    if (!AnswerReader::succeeded(root, 1)) return;
    const Json* list = ResponseJson::array(root, "apparellist");
    // As with 406, only a missing list stops the event; an empty wardrobe is still announced.
    if (!list) return;
    Garments garments;
    ResponseJson::forEachObject(list, [&](const Json& entry) {
        auto garment = std::make_unique<MyKaiFangYiGuiRes>();
        garment->imageUrl = getJson(entry, "imageUrl", "");
        garment->apparelId = getJson(entry, "apparelId", 0);
        garment->dispose = getJson(entry, "dispose", 0);
        garment->type = getJson(entry, "type", 0);
        garments.push_back(std::move(garment));
    });
    dispatchGarments(garments);
}

void DinDanManageAnswers::onSubmitDapei(const Answer& answer) {
    tv::Log::info("cmd_main_submit_dapei:%d---->%s", answer.mainCMD, answer.text.c_str());
    // The event carries no data, so a listener learns that an outfit was accepted but not for
    // which order.
    if (AnswerReader::succeeded(*answer.root, 1))
        events().dispatch(DinDanHandler::kSubmitDapeiSuccess);
}
