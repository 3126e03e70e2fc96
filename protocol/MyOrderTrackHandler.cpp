/*
 * Turns an order's track log into a header and a list of steps with ready-made texts, sent as one
 * event. doRes reads the header, then stepOf converts the log entries in order: it settles who
 * acted through nameOf and passes that name with two codes to describe. The same describe is
 * public, so other code can get the identical wording.
 */
#include "protocol/MyOrderTrackHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderTrackRes.h"
#include "protocol/ResponseJson.h"

namespace {

using Json = rapidjson::Value;

// Step texts that do not depend on who acted, by "dynamic".
const char* fixedText(int dynamic) {
    // Reached through describe for the codes it does not word itself. An unknown code such as 12
    // gives an empty text, and the step stays in the list.
    switch (dynamic) {
        case 0:
            return "用户下单";
        case 1:
            return "用户已付款";
        case 5:
            return "已过期";
        case 7:
            return "已完成";
        case 8:
            return "用户自己穿搭的";
        case 9:
            return "已退款";
        case 10:
            return "用户取消订单";
        case 11:
            return "用户删除订单";
        default:
            return "";
    }
}

// Words dynamic 3. With the name "A", identity 1 gives "A已上传真人秀", 2 gives a text without the name,
// and 3 falls to the default, "等待A认证".
std::string certificationText(int identity, const std::string& name) {
    switch (identity) {
        case 0:
            return name + "穿搭完成";
        case 1:
            return name + "已上传真人秀";
        case 2:
            return "认证不通过";
        default:
            return "等待" + name + "认证";
    }
}

// Words dynamic 6, where the identity codes mean something else than under dynamic 3: here 1 says
// that the user has commented and leaves the name out.
std::string dressedText(int identity, const std::string& name) {
    switch (identity) {
        case 0:
            return name + "已完成穿搭";
        case 1:
            return "用户已完成评论";
        default:
            return name + "穿搭完成";
    }
}

// Requesters and ordinary users go by their nick name, stylists by their name.
std::string nameOf(const Json& entry, int userType) {
    // The type decides which name is tried first and the two empty checks supply the other. Type 2
    // tries name, then nick_name; types 1 and 3 try nick_name, then name; an unlisted type such as
    // 4 also ends up with nick_name before name. The result is empty when both are.
    std::string name;
    if (userType == 1 || userType == 3) name = getJson(entry, "nick_name", "");
    if (userType == 2) name = getJson(entry, "name", "");
    if (name.empty()) name = getJson(entry, "nick_name", "");
    if (name.empty()) name = getJson(entry, "name", "");
    return name;
}

MyOrderTrackSingle stepOf(const Json& entry) {
    MyOrderTrackSingle step;
    step.id = getJson(entry, "id", "");
    // A missing type counts as 1, so nameOf then prefers the nick name.
    step.userType = getJson(entry, "userType", 1);
    // Must come before the description, which builds the name into its text.
    step.name = nameOf(entry, step.userType);
    step.date = getJson(entry, "arisesDate", "");
    step.photo = getJson(entry, "photo", "");
    step.description = MyOrderTrackHandler::describe(getJson(entry, "dynamic", 0),
                                                     getJson(entry, "identity", 0), step.name);
    return step;
}

void readHeader(const Json& order, MyOrderTrackRes& track) {
    track.userType = getJson(order, "userType", 0);
    track.id = getJson(order, "id", 0);
    track.name = getJson(order, "nick_name", "no name");
    track.createDate = getJson(order, "createDate", "");
    track.photo = getJson(order, "photo", "");
    track.price = getJson(order, "price", 0.0f);
}

}  // namespace

// Words the codes whose text can depend on the name or identity and leaves the rest to fixedText.
// Identity matters for dynamic 3 and 6 alone.
std::string MyOrderTrackHandler::describe(int dynamic, int identity, const std::string& name) {
    switch (dynamic) {
        case 2:
            return name + "接单，正在为用户穿搭";
        case 3:
            return certificationText(identity, name);
        case 4:
            return "被" + name + "拒绝";
        case 6:
            return dressedText(identity, name);
        default:
            return fixedText(dynamic);
    }
}

int MyOrderTrackHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kOrderTrack) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::readThenLog("cmd_main_myorder_track:%d->%s", mainCMD, body, doc)) return 1;
    if (!AnswerReader::succeeded(doc)) return 1;
    MyOrderTrackRes track;
    readHeader(AnswerMembers::object(doc, "ordermsg"), track);
    // A missing log is no failure: the header is still dispatched, with no steps and a count of 0.
    if (const Json* steps = ResponseJson::array(doc, "logList")) {
        for (const Json& entry : steps->GetArray()) track.steps.push_back(stepOf(entry));
    }
    track.count = static_cast<int>(track.steps.size());
    EventCenter::getInstance()->dispatch(kMyOrderTrackBack, track);
    return 1;
}
