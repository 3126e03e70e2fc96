/*
 * Reads diary answers into records and announces them. doRes hands the body to a route table,
 * which leads to onDiaryList for a page or onDiaryDetail for a single diary. Both fill their
 * records through the shared templates below, so a member added to readDiaryMembers must exist
 * under the same name in both diary types. The list reader then adds what only list entries carry
 * and reads the owners from a second array.
 */
#include "protocol/chuandarijiHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/ChuandarijiInfo.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/RijiUserInfo.h"
#include "protocol/weardiarydetaildata.h"

namespace {

using Json = rapidjson::Value;

// Every entry of the array member, also one that is no object (it reads as defaults).
template <class Visit>
void forEachEntry(const Json& value, const char* name, Visit&& visit) {
    // With no such array nothing is visited, so the caller's vector stays empty.
    const Json* list = ResponseJson::array(value, name);
    if (!list) return;
    for (const Json& entry : list->GetArray()) visit(entry);
}

// The nine-grid pictures: the list and the detail use records of the same shape.
template <class Picture>
void readGoGe(const Json& diary, std::vector<Picture>& pictures) {
    // Picture is deduced from the vector passed in, so the list's and the detail's records are
    // filled by the same code as long as their member names agree.
    forEachEntry(diary, "GoGe", [&pictures](const Json& entry) {
        Picture picture;
        picture.apparelId = getJson(entry, "apparelId", 0);
        picture.id = getJson(entry, "id", 0);
        picture.type = getJson(entry, "type", 0);
        picture.imageUrl = getJson(entry, "imageUrl", "");
        picture.orderId = getJson(entry, "orderId", "");
        pictures.push_back(picture);
    });
}

// The members a diary of the list and the diary in detail share.
template <class Diary>
void readDiaryMembers(const Json& entry, Diary& diary) {
    diary.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    diary.date = getJson(entry, "date", "");
    diary.demand = getJson(entry, "demand", "");
    diary.followers = getJson(entry, "followers", 0);
    diary.message = getJson(entry, "message", "");
    diary.name = getJson(entry, "name", "");
    diary.nick_name = getJson(entry, "nick_name", "");
    diary.orderId = getJson(entry, "orderId", "");
    diary.userType = getJson(entry, "userType", 0);
    diary.isSend = getJson(entry, "isSend", 0);
    // The element type of diary.GoGe decides here which picture record readGoGe builds.
    readGoGe(entry, diary.GoGe);
}

}  // namespace

int chuandarijiHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    // The table is static, so it is set up once, on the first call, and shared by later ones.
    static const AnswerReader::Route kRoutes[] = {
        {Cmd::kDiaries, " cmd_main_chuandariji_info:%d-->%s", &onDiaryList},
        {Cmd::kDiaryDetail, " cmd_main_chuandadiarydetail_info:%d-->%s", &onDiaryDetail},
    };
    return AnswerReader::dispatch(kRoutes, mainCMD, body);
}

void chuandarijiHandler::onDiaryList(const Json& root) {
    // An answer that did not succeed stops here, so listeners get no page event for it.
    if (!AnswerReader::succeeded(root)) return;
    DiaryList diaries;
    forEachEntry(root, "wearDiary",
                 [&diaries](const Json& entry) { diaries.push_back(readDiary(entry)); });
    OwnerList owners;
    forEachEntry(root, "userInfo",
                 [&owners](const Json& entry) { owners.push_back(readOwner(entry)); });
    // The pair holds only the addresses of the two local vectors, so both must stay alive and
    // unchanged until the dispatch returns.
    DiaryPage page(&owners, &diaries);
    EventCenter::getInstance()->dispatch(kChuandarijiInfoList, page);
}

ChuandarijiInfo chuandarijiHandler::readDiary(const Json& entry) {
    ChuandarijiInfo diary;
    readDiaryMembers(entry, diary);
    // A missing sex reads as 1 for a diary, but as 0 for an owner in readOwner.
    diary.sex = getJson(entry, "sex", 1);
    diary.photo = getJson(entry, "photo", "");
    return diary;
}

RijiUserInfo chuandarijiHandler::readOwner(const Json& entry) {
    RijiUserInfo owner;
    owner.name = getJson(entry, "name", "");
    owner.id = getJson(entry, "id", 0);
    owner.nick_name = getJson(entry, "nick_name", "");
    owner.photo = getJson(entry, "photo", "");
    // A missing userType reads as 3 here, while a diary's reads as 0.
    owner.userType = getJson(entry, "userType", 3);
    owner.sex = getJson(entry, "sex", 0);
    return owner;
}

void chuandarijiHandler::onDiaryDetail(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    weardiarydetaildata diary;
    // Without the object the diary is announced all the same, with its default values.
    if (const Json* detail = ResponseJson::object(root, "wearDiaryDetail"))
        readDiaryMembers(*detail, diary);
    EventCenter::getInstance()->dispatch(kDiaryDetailInfo, diary);
}
