/*
 * Turns the shadow list and binding answers into events for the views. doRes chooses by command: a
 * binding goes to onMakeFriend, which is public and static so it can serve another place too, and
 * a city's list goes to onYingziList, which builds one record per array entry through readShadow.
 * No state is kept between answers.
 */
#include "protocol/YingziListHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/BindShadowRes.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/YingziListRes.h"

int YingziListHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body,
                             const std::string& tag) {
    // The sub-command is compared too; a binding answer with another one falls through and returns
    // 0.
    if (mainCMD == Cmd::kBindShadow && subCMD == kFromListSubCMD) {
        return onMakeFriend(BindShadowRes::kFromList, body, tag);
    }
    if (mainCMD != Cmd::kCityShadows) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_yingzilist:%d->%s", mainCMD, body, doc)) onYingziList(doc);
    // 1 is returned even when the body could not be read, because the command still belonged to
    // this handler.
    return 1;
}

int YingziListHandler::onMakeFriend(int kind, std::vector<char>* body, const std::string& tag) {
    rapidjson::Document doc;
    if (!AnswerReader::read("cmd_main_makefriend:%d->%s", Cmd::kBindShadow, body, doc)) return 1;
    BindShadowRes result;
    result.kind = kind;
    // The id is taken from the tag, not from the answer's body.
    result.id = ResponseJson::leadingInt(tag);
    // Both conditions must hold: code 1 with isFriend 0 or missing is still announced, but as not
    // ok.
    result.ok = ResponseJson::responseCode(doc) == 1 && getJson(doc, "isFriend", 0) != 0;
    EventCenter::getInstance()->dispatch(kBindYingziSuccess, result);
    return 1;
}

void YingziListHandler::onYingziList(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    YingziListRes page;
    // Without the array the page is still announced, with an empty list and a count of 0.
    if (const Json* shadows = ResponseJson::array(root, "shadowList")) {
        for (const Json& entry : shadows->GetArray()) page.list.push_back(readShadow(entry));
    }
    page.count = static_cast<int>(page.list.size());
    EventCenter::getInstance()->dispatch(kYingziListSuccess, page);
}

YingziSingle YingziListHandler::readShadow(const Json& entry) {
    YingziSingle shadow;
    shadow.id = getJson(entry, "id", 0);
    shadow.name = getJson(entry, "name", "");
    shadow.hobby = getJson(entry, "hobby", "");
    shadow.speciality = getJson(entry, "speciality", "");
    shadow.imageid = getJson(entry, "imageid", "");
    shadow.constellation = getJson(entry, "constellation", "");
    shadow.concept_ = getJson(entry, "concept", "");
    shadow.imageid2 = shadow.imageid;
    return shadow;
}
