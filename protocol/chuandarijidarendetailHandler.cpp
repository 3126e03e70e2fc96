/*
 * Handles the stylist's view of a diary and the deletion answer, both routed by command from one
 * table in doRes. A diary is copied member by member into a local record and announced; a deletion
 * is announced as a bare number. The two report failure differently: the diary reader shows a
 * message box itself, the deletion reader relies on AnswerReader::succeeded.
 */
#include "protocol/chuandarijidarendetailHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/DarenWearDetail.h"
#include "protocol/ResponseJson.h"

int chuandarijidarendetailHandler::doRes(int mainCMD, int, std::vector<char>* body,
                                         const std::string&) {
    static const AnswerReader::Route kRoutes[] = {
        {Cmd::kStylistDiary, " cmd_main_daren_chuandariji_info:%d-->%s", &onDarenDiary},
        {Cmd::kDeleteDiary, " cmd_main_daren_chuandariji_info:%d-->%s", &onDeleteDiary},
    };
    return AnswerReader::dispatch(kRoutes, mainCMD, body);
}

void chuandarijidarendetailHandler::onDarenDiary(const Json& root) {
    // A code other than 1 shows the answer's message for kFailSeconds and announces nothing, so a
    // waiting view gets no event.
    if (ResponseJson::responseCode(root) != 1) {
        TipsManager::getInstance()->showMessageBox(ResponseJson::responseMsg(root), kFailSeconds);
        return;
    }
    // This lookup yields a reference, not a pointer, so the reads below run without a null test
    // and each names its own default.
    const Json& detail = AnswerMembers::object(root, "wearDetail");
    DarenWearDetail diary;
    diary.message = getJson(detail, "message", "");
    diary.nick_name = getJson(detail, "nick_name", "");
    diary.collocationImageUrl = getJson(detail, "collocationImageUrl", "");
    diary.name = getJson(detail, "name", "");
    diary.date = getJson(detail, "date", "");
    diary.orderId = getJson(detail, "orderId", "");
    diary.demand = getJson(detail, "demand", "");
    diary.approverPhoto = getJson(detail, "approverPhoto", "");
    diary.photo = getJson(detail, "photo", "");
    diary.userType = getJson(detail, "userType", 0);
    diary.isSend = getJson(detail, "isSend", 0);
    diary.fansCount = getJson(detail, "fansCount", 0);
    diary.buyCount = getJson(detail, "buyCount", 0);
    diary.isFans = getJson(detail, "isFans", 0);
    diary.approver = getJson(detail, "approver", 0);
    diary.followers = getJson(detail, "followers", 0);
    EventCenter::getInstance()->dispatch(kDarenDiaryDetail, diary);
}

void chuandarijidarendetailHandler::onDeleteDiary(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    // Once the answer has succeeded, a missing isDele is announced as 1, so the listener gets a
    // value either way.
    EventCenter::getInstance()->dispatch(kDiaryDelete, getJson(root, "isDele", 1));
}
