/*
 * Turns the answers about a celebrity profile into events. doRes() picks the reader by command
 * through a static route table; onMingrenInfo() copies the answer into a local record, and
 * onMingrenSave() passes on code and message. Listeners run while those locals exist and must copy
 * what they keep.
 */
#include "protocol/MingrenInfoManagerHandler.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MingrenInfoRes.h"
#include "protocol/ResponseJson.h"
#include "protocol/ResponseResult.h"

int MingrenInfoManagerHandler::doRes(int mainCMD, int, std::vector<char>* body,
                                     const std::string&) {
    static const AnswerReader::Route kRoutes[] = {
        {Cmd::kCelebrityProfile, "cmd_main_myinfo:%d-->%s", &onMingrenInfo},
        {Cmd::kSaveCelebrityProfile, "cmd_main_save_myinfo:%d-->%s", &onMingrenSave},
    };
    return AnswerReader::dispatch(kRoutes, mainCMD, body);
}

void MingrenInfoManagerHandler::onMingrenInfo(const Json& root) {
    // A failed profile answer ends here without an event, unlike a failed save.
    if (!AnswerReader::succeeded(root)) return;
    MingrenInfoRes info;
    info.name = getJson(root, "name", "");
    info.fansCount = getJson(root, "fansCount", 0);
    info.orderCount = getJson(root, "orderCount", 0);
    info.photo = getJson(root, "photo", "");
    info.slogan = getJson(root, "slogan", "");
    info.reply_longer = getJson(root, "reply_longer", 0);
    info.operation_longer = getJson(root, "operation_longer", 0);
    info.price = AnswerMembers::wholeOrZero(root, "price");
    if (const Json* shows = ResponseJson::array(root, "shows")) {
        // The limit applies to entries looked at, not pictures kept: with 8 entries and no URL in
        // the second, 5 are kept. Positions in the list can therefore differ from those in the
        // answer.
        const rapidjson::SizeType looked = std::min<rapidjson::SizeType>(shows->Size(), kMaxShows);
        for (rapidjson::SizeType i = 0; i < looked; ++i) {
            MingrenImage image;
            image.image_url = getJson((*shows)[i], "image_url", "");
            if (image.image_url.empty()) continue;
            image.place = getJson((*shows)[i], "place", 0);
            info.shows.push_back(image);
        }
    }
    EventCenter::getInstance()->dispatch(kInfoMingrenBack, info);
}

void MingrenInfoManagerHandler::onMingrenSave(const Json& root) {
    // Success is not tested, so listeners must check the code.
    ResponseResult result(ResponseJson::responseCode(root), ResponseJson::responseMsg(root));
    EventCenter::getInstance()->dispatch(kMingrenSaveBack, result);
}
