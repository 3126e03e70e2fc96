/*
 * Turns one answer of the public fan-show list into a typed page and dispatches it. doRes claims
 * the command and parses the body, onFansList stops at a refusal, and readPage maps the echoed
 * filter to indexes and copies the entries. The page holds its own strings, so it does not depend
 * on the parsed document.
 */
#include "protocol/FansListHandler.h"

#include <rapidjson/document.h>

#include <iterator>
#include <limits>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/FensListRes.h"
#include "protocol/ResponseJson.h"

namespace {

// The order must match FensListRes::Sort, since sortIndex returns the position as that value:
// "renqiHigt" gives 2, which is kRenqiHigh.
constexpr const char* kSorts[] = {"dateDes", "dateAsc", "renqiHigt", "renqiLow"};
constexpr int kBothSexes = 3;

FensListVo readShow(const rapidjson::Value& entry) {
    FensListVo show;
    show.nick_name = getJson(entry, "nick_name", "");
    show.flowersCount = getJson(entry, "flowersCount", 0);
    show.photo = getJson(entry, "photo", "");
    show.id = getJson(entry, "id", 0);
    show.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    // An entry without a user type counts as an ordinary fan.
    show.userType = getJson(entry, "userType", 3);
    show.orderId = getJson(entry, "orderId", "");
    show.approver = getJson(entry, "approver", 0);
    show.isflowers = getJson(entry, "isflowers", 0);
    return show;
}

}  // namespace

int FansListHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kFanShowList) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_fanslist:%d-->%s", mainCMD, body, doc)) onFansList(doc);
    // Non-zero even when the body could not be read: the command belongs to this handler, so no
    // later one should be offered it.
    return 1;
}

int FansListHandler::sortIndex(const std::string& sort) {
    for (size_t i = 0; i < std::size(kSorts); ++i) {
        if (sort == kSorts[i]) return static_cast<int>(i);
    }
    return FensListRes::kDateDes;
}

int FansListHandler::sexIndex(int sex) {
    // The largest int has no successor; such a sex names nobody.
    if (sex == kBothSexes || sex == std::numeric_limits<int>::max()) return 0;
    return sex + 1;
}

void FansListHandler::onFansList(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    FensListRes page;
    readPage(root, page);
    EventCenter::getInstance()->dispatch(kFensListSuccess, page);
}

void FansListHandler::readPage(const Json& root, FensListRes& page) {
    page.sort = sortIndex(getJson(root, "sort", "dateDes"));
    page.sex = sexIndex(getJson(root, "sex", kBothSexes));
    page.style = getJson(root, "style", -1);
    page.systemTime = getJson(root, "systemTime", "");
    ResponseJson::forEachObject(
        ResponseJson::array(root, "fansShowList"),
        [&page](const Json& entry) { page.list.push_back(readShow(entry)); });
}
