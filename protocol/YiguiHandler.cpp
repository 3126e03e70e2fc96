/*
 * Turns wardrobe answers into events. doRes finds the route of the command, parses the body, logs
 * the message, applies the route's success test and calls its handler, which reads the JSON into a
 * record and dispatches it. Handlers are static and keep nothing between answers; decoration
 * packages are the exception, since they are merged into the list held by DataCenter and their
 * event carries no data. The Answer passed along only refers to the document and tag of the
 * running doRes call, so nothing may keep it afterwards.
 */
#include "protocol/YiguiHandler.h"

#include <rapidjson/document.h>

#include <iterator>
#include <map>
#include <memory>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/BiaoQianQueryRes.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/ResponseResult.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiGuiStyle.h"

namespace {

// Decoration types 1 to 3 (cabinet body and doors) come from the attribute lists, 4 and 5 (top
// and bottom pieces) from the element lists.
constexpr int kFirstBodyType = 1;
constexpr int kLastBodyType = 3;
constexpr int kFirstPieceType = 4;
constexpr int kLastPieceType = 5;
// Element types inside a package's pattern list: a main element has 0, and its two children are
// told apart by 4 and 5.
constexpr int kMainElement = 0;
constexpr int kChildType4 = 4;
constexpr int kChildType5 = 5;
constexpr size_t kTimeTailChars = 4;

EventCenter& events() { return *EventCenter::getInstance(); }

// One element of a package's pattern list before it is filed under its main element.
struct Element {
    int id = 0;
    std::string attribute;
    int parent = 0;
    std::string url;
    // An entry without a type must not become 0, which would make it a main element.
    int type = -1;
};

void setDecoration(YiGuiRes& page, const rapidjson::Value& entry, int lowest, int highest) {
    const int type = getJson(entry, "type", 0);
    // The range keeps each list to its own slots and also guards the array index. A missing type
    // reads as 0 and is dropped here, because both callers start at 1 or higher.
    if (type < lowest || type > highest) return;
    // Types count from 1 and slots from 0, so type 4 lands in slot 3.
    page.decorationUrls[static_cast<size_t>(type - kFirstBodyType)] = getJson(entry, "url", "");
}

// The creation time without its last four characters, cut on character boundaries.
std::string shortenTime(const std::string& time) {
    const int length = getUtf8Len(time);
    // A text of four characters or fewer is returned whole, so the length passed below is at least
    // 1; twelve characters give 8.
    if (length <= static_cast<int>(kTimeTailChars)) return time;
    return getUtf8(time, length - static_cast<int>(kTimeTailChars));
}

// A range such as "100-300" sets low to 100 and high to 300. A bound whose piece is absent keeps
// the value the caller had.
void readPrice(const rapidjson::Value& text, float& low, float& high) {
    const std::vector<std::string> pieces = splitStr(getJson(text, "priceInterval", ""), "-");
    if (!pieces.empty()) low = static_cast<float>(ResponseJson::leadingInt(pieces[0]));
    if (pieces.size() > 1) high = static_cast<float>(ResponseJson::leadingInt(pieces[1]));
}

}  // namespace

// Gives the route of a command, or null when this handler does not serve it. The pointer stays
// valid because the table is static.
const YiguiHandler::Route* YiguiHandler::routeFor(int mainCMD) {
    // Test::kCode stops a failed answer before its handler runs, while Test::kNone lets it
    // through, so those handlers must deal with failure themselves or pass the code on. The
    // lambdas capture nothing, which is what lets them convert to the plain function pointer in
    // Route.
    static const Route kRoutes[] = {
        {Cmd::kWardrobeTip, "cmd_main_yigui_pk:%d----->%s", Test::kCode, &onPkTip},
        {Cmd::kWardrobe, "cmd_main_look_yigui:%d----->%s", Test::kNone, &onLookYigui},
        {Cmd::kDeleteGarment, "cmd_main_delYifu:%d----->%s", Test::kNone, &onDelYifu},
        {Cmd::kGarmentTags, "cmd_main_query_biaoqian:%d----->%s", Test::kCode, &onBiaoQian},
        {Cmd::kSaveTags, "cmd_main_save_biaoqian:%d----->%s", Test::kCode,
         [](const Answer&) { events().dispatch(kSaveBiaoQianSuccess); }},
        {Cmd::kDecorationPackages, "cmd_main_zhuangxiu_yigui:%d----->%s", Test::kCode,
         &onStylePackages},
        {Cmd::kBatchCutout, "cmd_main_piliang_koutu:%d----->%s", Test::kCode, &onPiliangKoutu},
        {Cmd::kCancelBatchCutout, "cmd_main_cancel_piliang_koutu:%d----->%s", Test::kCode,
         [](const Answer&) { events().dispatch(kPiliangKoutuCancel); }},
        {Cmd::kApplyDecoration, "cmd_main_yigui_style_apply:%d----->%s", Test::kCode,
         [](const Answer&) { events().dispatch(kYiguiApplySuccess); }},
        {Cmd::kGarmentPictures, "cmd_main_yigui:%d-->%s", Test::kCode, &onYiguiData},
        {Cmd::kExpandWardrobe, "cmd_main_expand_yigui:%d-->%s", Test::kNone,
         [](const Answer& answer) { onResult(answer, kExpandYiguiResult); }},
        {Cmd::kUploadGarment, "cmd_main_upload_yifu:%d----->%s", Test::kNone,
         [](const Answer& answer) { onResult(answer, kUploadYifuRes); }},
        {Cmd::kUploadCutout, "cmd_main_upload_koutu_yifu:%d----->%s", Test::kNone,
         [](const Answer& answer) { onResult(answer, kUploadKoutuRes); }},
    };
    for (const Route& route : kRoutes) {
        if (route.mainCMD == mainCMD) return &route;
    }
    return nullptr;
}

// Returns 0 only when the command has no route here. Every answer with a route returns 1,
// including one that cannot be parsed or reports failure.
int YiguiHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) {
    const Route* route = routeFor(mainCMD);
    if (!route) return 0;
    rapidjson::Document doc;
    // A body that does not parse to an object ends here with no event and no tip, so a listener
    // cannot count on an event for each request. The handlers rely on the root being an object.
    if (!dataToDoc(body, doc) || !doc.IsObject()) return 1;
    const std::string message = ResponseJson::responseMsg(doc);
    tv::Log::info(route->logFormat, mainCMD, message.c_str());
    // With this test only code 1 counts as success; any other code shows the server's message and
    // dispatches nothing.
    if (route->test == Test::kCode && ResponseJson::responseCode(doc) != 1) {
        TipsManager::getInstance()->showFail(message);
        return 1;
    }
    route->handle(Answer{doc, subCMD, tag});
    return 1;
}

void YiguiHandler::onPkTip(const Answer& answer) {
    std::string tip = getJson(answer.root, "pointOut1", "");
    // The second text is only a fallback. When both are empty the event still goes out, with an
    // empty tip.
    if (tip.empty()) tip = getJson(answer.root, "pointOut2", "");
    events().dispatch(kPkTip, tip);
}

// Runs without a code test, so a failed answer also reaches the listener, which has to look at
// code and message before it uses the garments.
void YiguiHandler::onLookYigui(const Answer& answer) {
    auto page = std::make_unique<YiGuiRes>();
    page->code = ResponseJson::responseCode(answer.root);
    page->message = ResponseJson::responseMsg(answer.root);
    // The owner comes from the tag given to doRes, not from the answer's JSON.
    page->ownerId = ResponseJson::leadingInt(answer.tag);
    readItems(answer.root, *page);
    page->nickName = getJson(answer.root, "nick_name", "");
    page->photo = getJson(answer.root, "photo", "");
    readDecorations(answer.root, *page);
    // Ownership leaves with the page here, so it must be filled completely before this line and
    // not touched after it.
    events().dispatch(kLookMyYiguiResult, std::move(page));
}

void YiguiHandler::readItems(const Json& root, YiGuiRes& page) {
    const Json* list = ResponseJson::array(root, "userWardrobeLlist");
    // Reserving for the full list spares the vector from growing while the garments are added.
    if (list) page.items.reserve(list->Size());
    ResponseJson::forEachObject(
        list, [&page](const Json& entry) { page.items.push_back(readItem(entry)); });
}

std::unique_ptr<YiGuiImg> YiguiHandler::readItem(const Json& entry) {
    auto item = std::make_unique<YiGuiImg>();
    item->imageUrl = getJson(entry, "imageUrl", "");
    item->prior = getJson(entry, "prior", 0);
    item->isShow = getJson(entry, "isShow", 0);
    item->apparelId = getJson(entry, "apparelId", 0);
    item->type = getJson(entry, "type", 0);
    item->dispose = getJson(entry, "dispose", 0);
    return item;
}

void YiguiHandler::readDecorations(const Json& root, YiGuiRes& page) {
    ResponseJson::forEachObject(ResponseJson::array(root, "WardrobeUserConfigList"),
                                [&page](const Json& config) { readDecoration(config, page); });
}

// A later configuration overwrites what an earlier one set.
void YiguiHandler::readDecoration(const Json& config, YiGuiRes& page) {
    // The top and bottom pieces lie in a flat list, whereas the attributes below are a list of
    // lists. They are read first, so a configuration without attributes still sets its pieces.
    ResponseJson::forEachObject(ResponseJson::array(config, "element"), [&page](const Json& piece) {
        setDecoration(page, piece, kFirstPieceType, kLastPieceType);
    });
    const Json* attributes = ResponseJson::array(config, "wardrobeAttribute");
    if (!attributes) return;
    for (const Json& inner : attributes->GetArray()) {
        if (!inner.IsArray()) continue;
        ResponseJson::forEachObject(&inner, [&page](const Json& piece) {
            setDecoration(page, piece, kFirstBodyType, kLastBodyType);
        });
    }
}

void YiguiHandler::onDelYifu(const Answer& answer) {
    // Success is judged by this field instead of the response code. A missing field reads as 0 and
    // so counts as failure.
    if (getJson(answer.root, "ordresStatus", 0) != 1) {
        TipsManager::getInstance()->showFail(ResponseJson::responseMsg(answer.root));
        return;
    }
    // The answer's tag is handed on as the garment id; nothing is removed from a loaded wardrobe
    // here, which is left to whoever listens.
    events().dispatch(kDelYifuSuccess, answer.tag);
}

void YiguiHandler::onBiaoQian(const Answer& answer) {
    BiaoQianQueryRes tags;
    // Without this object the tags keep their defaults, but the option lists below are still read.
    if (const Json* info = ResponseJson::object(answer.root, "trappInfo")) readTags(*info, tags);
    // The order is part of the result, because the position becomes the key in tags.options:
    // patternList is stored under 2. Reordering the names would swap the lists for every reader.
    const char* const lists[] = {"trappTypeList", "styleList", "patternList", "seasonList"};
    for (size_t key = 0; key < std::size(lists); ++key) {
        auto& options = tags.options[static_cast<int>(key)];
        ResponseJson::forEachObject(
            ResponseJson::array(answer.root, lists[key]), [&options](const Json& entry) {
                options.emplace_back(getJson(entry, "id", 0), getJson(entry, "attribute", ""),
                                     getJson(entry, "type", ""));
            });
    }
    events().dispatch(kBiaoQianQuerySuccess, tags);
}

void YiguiHandler::readTags(const Json& info, BiaoQianQueryRes& tags) {
    readPrice(info, tags.priceLow, tags.priceHigh);
    tags.season = getJson(info, "season", "");
    tags.type = getJson(info, "type", 0);
    tags.style = getJson(info, "style", 0);
    tags.pattern = getJson(info, "pattern", 0);
    tags.loveDegree = getJson(info, "loveDegree", 0);
}

// Packages must be read first: the configurations and the applied package look theirs up by id and
// are dropped when it is not there yet. The event goes last, so listeners find the user state
// already updated.
void YiguiHandler::onStylePackages(const Answer& answer) {
    ResponseJson::forEachObject(ResponseJson::array(answer.root, "packageList"), &readPackage);
    ResponseJson::forEachObject(ResponseJson::array(answer.root, "wardrobeConfigList"),
                                &readConfig);
    readAppliedPackage(answer.root);
    events().dispatch(kYifuStyleRes);
}

void YiguiHandler::readPackage(const Json& entry) {
    DataCenter* user = DataCenter::getInstance();
    const int id = getJson(entry, "wardrobePackageId", 0);
    // A known package is updated in place, so pointers to it stay valid and a repeated answer adds
    // no duplicate. Packages that the answer leaves out are not removed.
    YiGuiStyle* style = user->getYiGuiStyle(id);
    if (!style) {
        user->m_yiGuiStyles.push_back(std::make_unique<YiGuiStyle>());
        style = user->m_yiGuiStyles.back().get();
    }
    style->wardrobePackageId = id;
    const float price = getJson(entry, "price", 0.0f);
    // A positive price is read as a float and then cut to an integer; otherwise the field is read
    // again as an integer, with 0 as the fallback.
    style->price = price > 0 ? ResponseJson::truncate(price) : getJson(entry, "price", 0);
    style->count = getJson(entry, "count", 0);
    style->description = getJson(entry, "description", "");
    if (const Json* elements = ResponseJson::array(entry, "element"))
        readPatterns(*elements, *style);
}

// Flattens the nested lists, then builds one pattern for each main element and attaches its
// children. For example, element 7 of type 0, with 8 of type 4 and 9 of type 5 both naming parent
// 7, gives pattern 7 with childId4 8 and childId5 9.
void YiguiHandler::readPatterns(const Json& elements, YiGuiStyle& style) {
    std::vector<Element> all;
    for (const Json& inner : elements.GetArray()) {
        if (!inner.IsArray()) continue;
        ResponseJson::forEachObject(&inner, [&all](const Json& entry) {
            all.push_back({getJson(entry, "id", 0), getJson(entry, "attribute", ""),
                           getJson(entry, "parent", 0), getJson(entry, "url", ""),
                           getJson(entry, "type", -1)});
        });
    }
    // Children by parent id, so a long list is filed in one pass.
    std::multimap<int, const Element*> children;
    // The map points into the vector, so it may only be filled once the vector is complete; a
    // later push_back could move the elements and leave the pointers dangling.
    for (const Element& element : all) children.emplace(element.parent, &element);
    for (const Element& main : all) {
        if (main.type != kMainElement) continue;
        // Looking up the id first means that a repeated answer refreshes the pattern instead of
        // adding a second one.
        YiGuiPatternCell* pattern = style.findPattern(main.id);
        if (!pattern) pattern = style.addPattern();
        pattern->id = main.id;
        pattern->attribute = main.attribute;
        pattern->url = main.url;
        // Children with the same parent come out in the order they were inserted, so of two
        // children of the same type the later one wins.
        const auto [first, last] = children.equal_range(main.id);
        for (auto it = first; it != last; ++it) {
            const Element& child = *it->second;
            // An element that names its own id as parent turns up in its own range and is not its
            // own child.
            if (child.id == main.id) continue;
            if (child.type == kChildType4) {
                pattern->childUrl4 = child.url;
                pattern->childId4 = child.id;
            } else if (child.type == kChildType5) {
                pattern->childUrl5 = child.url;
                pattern->childId5 = child.id;
            }
        }
    }
}

void YiguiHandler::readConfig(const Json& entry) {
    YiGuiStyle* style = DataCenter::getInstance()->getYiGuiStyle(getJson(entry, "wPackageId", 0));
    // A configuration whose package is unknown is skipped, since there is nothing to own it.
    if (!style) return;
    const int wId = getJson(entry, "wId", 0);
    YiGuiStyleCell* config = style->findConfig(wId);
    if (!config) config = style->addConfig();
    config->wId = wId;
    config->wName = getJson(entry, "wName", "");
    config->url = getJson(entry, "url", "");
    const Json* elements = ResponseJson::array(entry, "wElement");
    // The name and URL above are already stored, so a configuration without elements is still
    // updated and keeps its earlier element pictures.
    if (!elements) return;
    for (const Json& inner : elements->GetArray()) {
        // The emptiness check has to come before inner[0], because RapidJSON does not allow
        // indexing past the end of an array.
        if (!inner.IsArray() || inner.Empty() || !inner[0].IsObject()) continue;
        // Only the first object of each inner list supplies a picture; its type selects the field,
        // and types outside 1 to 3 are ignored.
        const Json& first = inner[0];
        const std::string url = getJson(first, "url", "");
        switch (getJson(first, "type", 0)) {
            case 1:
                config->elementUrl1 = url;
                break;
            case 2:
                config->elementUrl2 = url;
                break;
            case 3:
                config->elementUrl3 = url;
                break;
            default:
                break;
        }
    }
}

void YiguiHandler::readAppliedPackage(const Json& root) {
    const Json* applied = ResponseJson::array(root, "userWardrobeInfo");
    // Only the first entry is used. An empty list means that no package is marked as applied by
    // this answer.
    if (!applied || applied->Empty() || !(*applied)[0].IsObject()) return;
    const Json& info = (*applied)[0];
    YiGuiStyle* style = DataCenter::getInstance()->getYiGuiStyle(getJson(info, "wPackageId", 0));
    if (!style) return;
    style->wConfinId = getJson(info, "wConfinId", 0);
    style->elementId = getJson(info, "elementId", 0);
    style->ultimateDate = getJson(info, "ultimateDate", "");
    // The meaning is turned round: wStatus 1 gives status 0, and another value such as 2 gives 1.
    // A missing wStatus counts as 1, so the package is not taken for expired.
    style->status = getJson(info, "wStatus", 1) != 1 ? 1 : 0;
}

void YiguiHandler::onPiliangKoutu(const Answer& answer) {
    // Stands in for an absent orderInfo, so the reads below need no separate branch. Being static,
    // it outlives the reference bound to it.
    static const Json kMissing;
    const Json* order = ResponseJson::object(answer.root, "orderInfo");
    const Json& info = order ? *order : kMissing;
    // Listeners read these texts by position, so the order must stay as it is.
    std::vector<std::string> data = {getJson(info, "id", ""),
                                     shortenTime(getJson(info, "createtime", "")),
                                     std::to_string(answer.subCMD)};
    events().dispatch(kPiliangKoutu, data);
}

void YiguiHandler::onYiguiData(const Answer& answer) {
    const Json* content = ResponseJson::array(answer.root, "content");
    // Without a content list no event goes out, while an empty list dispatches an empty result.
    if (!content) return;
    std::vector<std::string> urls;
    ResponseJson::forEachObject(content, [&urls](const Json& entry) {
        std::string url = getJson(entry, "imageUrl", "");
        // Entries without a picture are left out, so a position in urls need not match the
        // position in content.
        if (!url.empty()) urls.push_back(std::move(url));
    });
    events().dispatch(kYiguiData, urls);
}

// Shared by the expansion and upload routes, which differ only in the event key. They have no code
// test, so failures are dispatched too and the listener must check the code.
void YiguiHandler::onResult(const Answer& answer, EventKey<ResponseResult> key) {
    const ResponseResult result(ResponseJson::responseCode(answer.root),
                                ResponseJson::responseMsg(answer.root));
    events().dispatch(key, result);
}
