/*
 * Handles a group of small, unrelated commands whose answers need only a few members each. doRes()
 * accepts the commands in one table, treats the pay page address as plain text, and parses the
 * others as a JSON object before passing them to their own method. The results leave as events,
 * user messages, a call to the host or a change of login state. Whether a failed answer still
 * sends its event differs by command.
 */
#include "protocol/CommonHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/ResponseResult.h"
#include "protocol/SongHuaRes.h"
#include "protocol/UpdateVersionRes.h"

namespace {

// A new command needs an entry here as well as a case in doRes(); without the entry it is refused
// before the switch.
constexpr int kCommands[] = {Cmd::kUploadShare,    Cmd::kGiveFlower,    Cmd::kFollow,
                             Cmd::kVersion,        Cmd::kStyles,        Cmd::kOrderPhotosBack,
                             Cmd::kOwnerPrivacy,   Cmd::kPlaceFanOnTop, Cmd::kCloseShop,
                             Cmd::kHasPayPassword, Cmd::kWithdraw,      Cmd::kAccountCheck,
                             Cmd::kPayPageAddress};

// This sub-command means follow; other values are answered as an unfollow.
constexpr int kFollowSubCMD = 1;

// "http://" or "https://" in any case, followed by a host.
bool isWebAddress(const std::string& text) {
    // Without "://" the whole text is taken as the scheme; a bare "http" passes the scheme test
    // but fails the host test below.
    std::string scheme = text.substr(0, text.find("://"));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    // The 3 skips "://", so the host of an "https" address starts at index 8.
    const size_t host = scheme.size() + 3;
    if (host >= text.size() || text[host] == '/') return false;
    for (const char c : text) {
        // Rejects blanks and control characters anywhere in the address. The unsigned cast keeps
        // bytes above 127 from turning negative and being rejected too.
        if (static_cast<unsigned char>(c) <= ' ') return false;
    }
    return true;
}
constexpr float kBoxSeconds = 1.0f;

// The whole text must be a number that fits; anything else counts as 0.
int versionNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12" gives 12, but "1.2" stops at the dot and gives 0, as does an empty text.
    return error == std::errc() && stop == end ? value : 0;
}

EventCenter& events() { return *EventCenter::getInstance(); }

TipsManager& tips() { return *TipsManager::getInstance(); }

}  // namespace

bool CommonHandler::isMine(int mainCMD) {
    return std::find(std::begin(kCommands), std::end(kCommands), mainCMD) != std::end(kCommands);
}

int CommonHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) {
    if (!isMine(mainCMD)) return 0;
    const std::string text = toString(body);
    // This answer is a bare address rather than JSON, so it must be handled before the parse below
    // would drop it.
    if (mainCMD == Cmd::kPayPageAddress) {
        onPayUrl(text);
        return 1;
    }
    rapidjson::Document doc;
    // An unreadable answer reaches none of the methods below: it sends no event and leaves the
    // login state alone.
    if (!dataToDoc(text, doc) || !doc.IsObject()) return 1;
    const Json& root = doc;
    switch (mainCMD) {
        case Cmd::kUploadShare:
            onUploadShareImg(root);
            break;
        case Cmd::kGiveFlower:
            onSongHua(root, text, tag);
            break;
        case Cmd::kFollow:
            onAddGuanzu(root, text, subCMD);
            break;
        case Cmd::kVersion:
            onUpdateVersion(root, text);
            break;
        case Cmd::kStyles:
            onStyleList(root, text);
            break;
        case Cmd::kOrderPhotosBack:
            onSudoku(root, text);
            break;
        case Cmd::kOwnerPrivacy:
            onPravice(root, text);
            break;
        case Cmd::kPlaceFanOnTop:
            onFansManagerPlaceTop(root, text);
            break;
        case Cmd::kCloseShop:
            onCloseStore(root, text);
            break;
        case Cmd::kHasPayPassword:
            onHasSetPayPass(root, text);
            break;
        case Cmd::kWithdraw:
            onTixian(root, text);
            break;
        case Cmd::kAccountCheck:
            onQueryAccount(root, text);
            break;
        default:
            break;
    }
    return 1;
}

// The host opens what it is given: only web addresses reach it.
void CommonHandler::onPayUrl(const std::string& text) {
    if (!isWebAddress(text)) {
        tv::Log::warning("cmd_main_pay_url:%d: not an http or https address, not opened",
                         Cmd::kPayPageAddress);
        return;
    }
    ApiDelegate::getInstance()->payUrl(text);
}

void CommonHandler::onUploadShareImg(const Json& root) {
    // A failed upload shows a message and sends no event, so listeners only hear of successes.
    if (ResponseJson::responseCode(root) != 1) {
        tips().showMessageBox("分享失败", kBoxSeconds);
        return;
    }
    const std::string url = getJson(root, "ImageUrl", "");
    events().dispatch(kUploadShareImgSuccess, url);
}

void CommonHandler::onSongHua(const Json& root, const std::string& text, const std::string& tag) {
    tv::Log::info("cmd_main_songhua:%d-->%s", Cmd::kGiveFlower, text.c_str());
    SongHuaRes result;
    result.code = ResponseJson::responseCode(root);
    result.message = ResponseJson::responseMsg(root);
    // The order id comes from the request's tag, not from the answer.
    result.orderId = tag;
    result.flowersCount = getJson(root, "flowersCount", 0);
    tips().showMessageBox(result.code == 1 ? "送花成功" : "送花失败", kBoxSeconds);
    // Sent after a failure too, so listeners must check the code.
    events().dispatch(kSongHuaResult, result);
}

void CommonHandler::onAddGuanzu(const Json& root, const std::string& text, int subCMD) {
    tv::Log::info("cmd_main_add_guanzu:%d-->%s", Cmd::kFollow, text.c_str());
    ResponseResult result = ResponseJson::resultOf(root, ResponseJson::Envelope::kAppServer);
    const bool ok = result.code == 1;
    if (subCMD == kFollowSubCMD) {
        tips().showFloatMsg(ok ? "关注成功" : "关注失败");
    } else {
        tips().showFloatMsg(ok ? "取消关注成功" : "取消关注失败");
    }
    // Stored before the dispatch so that listeners can read which action was answered; the event
    // itself carries only the result. Both happen on failure as well.
    DataCenter::getInstance()->m_followType = subCMD;
    events().dispatch(kAddGuanzuResult, result);
}

void CommonHandler::onUpdateVersion(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_update_version:%s", text.c_str());
    // On failure the server's message is shown and no event follows.
    if (!AnswerReader::succeeded(root)) return;
    const auto versions = root.FindMember("versionMsg");
    // Without a first version entry there is nothing to report, so the answer is dropped silently.
    // The emptiness test must come before the indexing below.
    if (versions == root.MemberEnd() || !versions->value.IsArray() || versions->value.Empty())
        return;
    const Json& first = versions->value[0];
    if (!first.IsObject()) return;
    UpdateVersionRes result;
    result.code = ResponseJson::responseCode(root);
    result.message = ResponseJson::responseMsg(root);
    result.updateUrl = getJson(first, "updateUrl", "");
    result.isForcedUpdates = getJson(first, "isForcedUpdates", "");
    // The version arrives as text; one that is not a plain whole number counts as 0.
    result.version = versionNumber(getJson(first, "version", ""));
    events().dispatch(kUpdateVersionRes, result);
}

void CommonHandler::onStyleList(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_stylelist:%d->%s", Cmd::kStyles, text.c_str());
    if (!AnswerReader::succeeded(root)) return;
    StyleMap styles;
    const auto list = root.FindMember("attributeList");
    if (list != root.MemberEnd() && list->value.IsArray()) {
        for (const Json& entry : list->value.GetArray()) {
            // A repeated id keeps the last text, and entries without an id share key 0.
            styles[getJson(entry, "id", 0)] = getJson(entry, "attribute", "no data");
        }
    }
    // A missing list still sends the event, with an empty map.
    events().dispatch(kStyleListBack, styles);
}

void CommonHandler::onSudoku(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_sudoku_back:%d->%s", Cmd::kOrderPhotosBack, text.c_str());
    if (!AnswerReader::succeeded(root)) return;
    std::vector<std::string> urls;
    const auto list = root.FindMember("apparelImageUrlList");
    if (list != root.MemberEnd() && list->value.IsArray()) {
        // An entry without an address adds an empty text, so positions match the server's list.
        for (const Json& entry : list->value.GetArray())
            urls.push_back(getJson(entry, "imageUrl", ""));
    }
    events().dispatch(kSudokuBack, urls);
}

void CommonHandler::onPravice(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_pravice_back:%d--->%s", Cmd::kOwnerPrivacy, text.c_str());
    // The server's code is not checked; a missing "fit" is reported as 0.
    events().dispatch(kPraviceBack, getJson(root, "fit", 0));
}

void CommonHandler::onFansManagerPlaceTop(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_fansmanager_placetop:%d-->%s", Cmd::kPlaceFanOnTop, text.c_str());
    // Listeners get the raw "res" value, 0 when it is missing, and must judge the outcome
    // themselves.
    events().dispatch(kFansManagerPlaceTopBack, getJson(root, "res", 0));
}

void CommonHandler::onCloseStore(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_close_store:%d-->%s", Cmd::kCloseShop, text.c_str());
    // Both the revoke flag and the success code are needed; a flag of 1 with a failure code is
    // reported as 0.
    const bool closed = getJson(root, "isRevoke", 0) != 0 && ResponseJson::responseCode(root) == 1;
    events().dispatch(kCloseStoreInfoBack, closed ? 1 : 0);
}

void CommonHandler::onHasSetPayPass(const Json& root, const std::string& text) {
    ResponseResult result = ResponseJson::resultOf(root, ResponseJson::Envelope::kAppServer);
    // The number logged here is the server's code, not the command as in the other methods.
    tv::Log::info("cmd_main_has_set_pay_pass:%d--->%s", result.code, text.c_str());
    // Sent whatever the code is, since no message is shown here and the listener has to act on the
    // result.
    events().dispatch(kHasSetPayPass, result);
}

void CommonHandler::onTixian(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_tixian:%d->%s", Cmd::kWithdraw, text.c_str());
    ResponseResult result = ResponseJson::resultOf(root, ResponseJson::Envelope::kAppServer);
    // A refused withdrawal shows the server's own text and sends no event.
    if (result.code != 1) {
        tips().showMessageBox(result.message, kBoxSeconds);
        return;
    }
    events().dispatch(kTixianSuccess, result);
}

void CommonHandler::onQueryAccount(const Json& root, const std::string& text) {
    tv::Log::info("cmd_main_query_account:%d->%s", Cmd::kAccountCheck, text.c_str());
    DataCenter* user = DataCenter::getInstance();
    // The answer decides the login state directly and no event is sent: code 1 marks the user as
    // logged in, and another code logs the user out.
    if (ResponseJson::responseCode(root) == 1) {
        user->m_isLogin = true;
    } else {
        user->logout();
    }
}
