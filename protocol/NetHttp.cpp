/*
 * Sends the requests of the login, profile, payment, account and home screens, plus picture
 * uploads and downloads. A typical method writes its parameters as form text or JSON and hands
 * them to sendText with a command number, by which the answer later finds its handler. Much of the
 * payment data is not passed in but read from DataCenter, so it has to be stored there before the
 * call. The edition decides the body format of several requests and whether an account query first
 * refreshes the balance. Uploads build their own NetHttpRequest, and loadImage may finish without
 * the network.
 */
#include "protocol/NetHttp.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "protocol/Cmd.h"
#include "protocol/CommonHandler.h"
#include "protocol/FormText.h"
#include "protocol/JsonObject.h"
#include "protocol/LoadImageHandler.h"
#include "protocol/MD5.h"
#include "protocol/MyInfoRes.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/NetRoutes.h"
#include "protocol/ProtocolConfig.h"
#include "protocol/ResponseResult.h"
#include "protocol/UploadBoundary.h"

namespace {

// The single instance, null before the first getInstance and again after release.
NetHttp* g_netHttp = nullptr;

constexpr const char* kCrlf = "\r\n";
constexpr const char* kProjectCode = "QX";
constexpr const char* kProjectId = "01";

DataCenter& dataCenter() { return *DataCenter::getInstance(); }

bool isUserEdition() { return APP_DEFINE == kUserAppDef; }

int editionPort() { return isMingrenEdition() ? 2 : 1; }

std::string md5(const std::string& text) {
    MD5 digest;
    digest.update(text);
    return digest.toString();
}

// Picks the file name for the upload's file part, where just the extension varies. PNG and values
// outside the enum share the last return.
const char* fileNameOf(NetHttp::FileType type) {
    switch (type) {
        case NetHttp::kFileJpg:
            return "xxx.jpg";
        case NetHttp::kFileGif:
            return "xxx.gif";
        case NetHttp::kFilePng:
            break;
    }
    return "xxx.png";
}

}  // namespace

NetHttp* NetHttp::getInstance() {
    if (!g_netHttp) {
        g_netHttp = new NetHttp();
        // Registered with each new instance, so one created after a release is registered for
        // release again.
        tv::ProcessState::created("NetHttp", &NetHttp::release);
    }
    return g_netHttp;
}

void NetHttp::release() {
    // The global is cleared before the delete, so the instance is no longer reachable through it
    // while it is being destroyed, and a second release finds null and does nothing.
    NetHttp* instance = std::exchange(g_netHttp, nullptr);
    // Done while the object still exists; otherwise ImageDownloader would keep a pointer to freed
    // memory. A different installed downloader is left alone.
    if (instance && ImageDownloader::get() == instance) ImageDownloader::install(nullptr);
    delete instance;
}

void NetHttp::sendText(const std::string& text, int mainCMD, const std::string& tag) {
    send(text.c_str(), mainCMD, tag);
}

int NetHttp::loggedInUser() { return dataCenter().m_userId; }

int NetHttp::userOrZero() { return isLoggedIn() ? loggedInUser() : 0; }

bool NetHttp::isLoggedIn() { return dataCenter().checkLogin(); }

int NetHttp::truncated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// --- uploads and images

void NetHttp::queryHaveImage(const char* url, std::string partName, std::string json, int mainCMD,
                             const unsigned char* bytes, long length, FileType type) {
    // Null bytes are accepted with a length of 0, which sends an empty file part. A negative
    // length is refused here because the cast to size_t below would make it huge.
    if (!url || length < 0 || (length > 0 && !bytes)) {
        tv::Log::warning("queryHaveImage: mainCMD %d has no address or no picture bytes", mainCMD);
        return;
    }
    const std::string_view picture(reinterpret_cast<const char*>(bytes),
                                   static_cast<size_t>(length));
    // The boundary must not occur in the name, the JSON or the picture, or the receiver would end
    // a part too early. An empty result means no candidate was free, and then nothing is sent.
    const std::string boundary = UploadBoundary::choose({partName, json, picture});
    if (boundary.empty()) {
        tv::Log::warning("queryHaveImage: mainCMD %d: every boundary occurs in the parts", mainCMD);
        return;
    }
    const std::string body = multipartBody(boundary, partName, json, bytes, length, type);

    auto request = std::make_shared<NetHttpRequest>(Method::Post, url);
    request->setBody(body);
    request->addHeader("CMD:" + std::to_string(mainCMD));
    // Has to name the same boundary the body was built with, since the receiver splits the parts
    // by it.
    request->addHeader("Content-Type: multipart/form-data; boundary=" + boundary);
    request->setMainCMD(mainCMD);
    request->setSubCMD(kUploadSubCMD);
    // The body prints as text up to the first zero byte of the picture.
    const bool secret = NetRoutes::isSecret(mainCMD);
    tv::Log::info("json:%s,bodybuffer:%s", secret ? "" : json.c_str(), secret ? "" : body.c_str());
    start(std::move(request), true);
}

// Lays out two parts, the JSON under partName and the picture under fileUp. With boundary B the
// body runs: --B, headers, blank line, JSON, --B, headers, blank line, picture, --B--. The blank
// line ends a part's headers, and the closing line differs from the others by its trailing dashes,
// so these line breaks have to stay exactly where they are.
std::string NetHttp::multipartBody(const std::string& boundary, const std::string& partName,
                                   const std::string& json, const unsigned char* bytes, long length,
                                   FileType type) {
    std::string body;
    body += "--" + boundary + kCrlf;
    body += "Content-Disposition:form-data; name=\"" + partName + "\"; " + kCrlf;
    body += kCrlf;
    body += json + kCrlf;
    body += "--" + boundary + kCrlf;
    body += std::string("Content-Disposition:form-data; name=\"fileUp\"; filename=\"") +
            fileNameOf(type) + "\"" + kCrlf;
    body += std::string("Content-Type:image/pjpeg") + kCrlf;
    body += kCrlf;
    // Appended with an explicit length because a picture may contain zero bytes, at which a plain
    // C string append would stop.
    if (length > 0) body.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    body += kCrlf;
    body += "--" + boundary + "--" + kCrlf;
    // This zero byte comes after the closing boundary and counts in the size of the returned text.
    body += '\0';
    return body;
}

// Finishes in one of two ways. A cached file raises the success event before this method returns,
// so a listener has to be registered before the call; otherwise a GET is sent and the answer comes
// later.
void NetHttp::loadImage(const std::string& url) {
    if (tv::FileUtils::getInstance()->isFileExist(LoadImageHandler::cachePath(url))) {
        // The event takes a pointer to writable text and url is const, hence the copy. The pointer
        // is valid just during the dispatch, so a listener that needs the URL later must copy it.
        std::string text = url;
        EventCenter::getInstance()->dispatchEvent(EventCenter::kLoadImageSuccess, text.data());
        return;
    }
    send(url, nullptr, Cmd::kImage, -1, Method::Get, "");
}

// --- login, registration and profile

void NetHttp::sendLogin(const std::string& account, const std::string& password) {
    // The editions use different bodies for the same command: form text with an md5 digest of the
    // password here, JSON with the application id and port below. A field added to one does not
    // reach the other.
    if (isUserEdition()) {
        sendText(FormText().add("mobile", account).add("password", md5(password)).str(),
                 Cmd::kLogin);
        return;
    }
    JsonObject json;
    json.putString("account", account);
    json.putString("pwd", password);
    json.putInt("appId", dataCenter().m_appId);
    json.putInt("port", editionPort());
    sendText(json.getFormatStr(), Cmd::kLogin);
}

void NetHttp::queryZhuCeYanZheng(const std::string& mobile) {
    sendText(FormText().add("mobile", mobile).add("specifier", "1").str(), Cmd::kRegisterCode);
}

// Differs from the first request in both the specifier and the command, so the two answers can be
// told apart.
void NetHttp::queryZhuCeYanZhengAgain(const std::string& mobile) {
    sendText(FormText().add("mobile", mobile).add("specifier", "2").str(), Cmd::kRegisterCodeAgain);
}

void NetHttp::sendZhuCeYanZheng(const std::string& mobile, const std::string& code,
                                const std::string& password) {
    FormText form;
    form.add("mobile", mobile).add("password", md5(password)).add("mobileCode", code);
    form.add("registerFromSystem", "01");
    sendText(form.str(), Cmd::kRegister);
}

void NetHttp::queryForgetYanZheng(const std::string& mobile) {
    if (isUserEdition()) {
        sendText(FormText().add("mobile", mobile).add("specifier", "2").str(), Cmd::kResetCode);
        return;
    }
    JsonObject json;
    json.putString("userName", mobile);
    sendText(json.getFormatStr(), Cmd::kResetCode);
}

// A repeated request is identical to the first one, command included, so its answer cannot be told
// from the first.
void NetHttp::queryForgetYanZhengAgain(const std::string& mobile) { queryForgetYanZheng(mobile); }

void NetHttp::sendForgetYanZheng(const std::string& mobile, const std::string& code,
                                 const std::string& password) {
    if (isUserEdition()) {
        FormText form;
        form.add("mobile", mobile).add("password", md5(password)).add("mobileCode", code);
        sendText(form.str(), Cmd::kResetPassword);
        return;
    }
    JsonObject json;
    json.putString("userName", mobile);
    json.putString("code", code);
    json.putString("password", password);
    sendText(json.getFormatStr(), Cmd::kResetPassword);
}

void NetHttp::loginSaveUseInfo(long uId, const std::string& nickName, const std::string& sex,
                               const std::string& birthday, const std::string& qq,
                               const std::string& mobile, const std::string& weixin,
                               const std::string& sinaWeibo, const std::string& userMoney,
                               const std::string& photo, const std::string& previewPhoto,
                               const std::string& name) {
    JsonObject json;
    json.putInt("uId", static_cast<int>(uId));
    json.putString("nickName", nickName);
    json.putString("sex", sex);
    json.putString("Birthday", birthday);
    json.putString("qq", qq);
    json.putString("mobile", mobile);
    json.putString("weixin", weixin);
    json.putString("sinaWeibo", sinaWeibo);
    json.putString("userMoney", userMoney);
    json.putString("photo", photo);
    json.putString("previewPhoto", previewPhoto);
    json.putString("name", name);
    sendText(json.getFormatStr(), Cmd::kSaveLoginProfile);
}

void NetHttp::queryAccount(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("port", editionPort());
    sendText(json.getFormatStr(), Cmd::kAccountCheck);
}

void NetHttp::updateVersion(int type) {
    JsonObject json;
    json.putString("Msg", "welcome to download new version");
    json.putInt("type", type);
    sendText(json.getFormatStr(), Cmd::kVersion);
}

// First step of loading the user's page. MyZVHandler stores the application state from this answer
// and then calls queryMyZvIsDaRen, whose answer raises the page event with that state in it.
void NetHttp::queryMyZvInfo(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kMyPageState);
}

void NetHttp::queryMyZvIsDaRen(int id) {
    sendText(FormText().add("id", id).str(), Cmd::kPlatformProfile);
}

// The answer goes to MyZVHandler::onBalance, which stores the balance and then sends the account
// request. Calling this therefore starts two requests, not one.
void NetHttp::queryPublicUserInfo(int id) {
    sendText(FormText().add("id", id).str(), Cmd::kPublicProfile);
}

// The tag names whose profile the answer is, so the chain to 234 and the head picture stay with
// that user.
void NetHttp::queryDarenInfoDetail(int id) {
    sendText(FormText().add("id", id).str(), Cmd::kCustomerRecord, std::to_string(id));
}

// The answer's photo ends up in MyZvHeadIcon; no event is raised for it there.
void NetHttp::queryMyZvInfoDetail(int shopUserId) {
    JsonObject json;
    json.putInt("shopUserId", shopUserId);
    sendText(json.getFormatStr(), Cmd::kHeadPicture);
}

void NetHttp::queryMyInfo(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kMyProfile);
}

// The five choices come as numbers beside the record because MyInfoRes holds most of them as
// display text, while the request wants their numbers. The user id is taken from DataCenter, and
// the record's maxim is not sent.
void NetHttp::saveMyinfo(const MyInfoRes* info, int likeStyle, int consumptionType, int niceIndex,
                         int sex, int marry) {
    if (!info) {
        tv::Log::warning("saveMyinfo: no profile to save");
        return;
    }
    JsonObject json;
    json.putInt("userId", dataCenter().m_userId);
    json.putInt("sex", sex);
    json.putString("constellation", info->constellation);
    json.putString("sina_weibo", info->sina_weibo);
    json.putInt("likeStyle", likeStyle);
    json.putInt("consumptionType", consumptionType);
    json.putInt("niceIndex", niceIndex);
    json.putInt("age", info->age);
    json.putInt("marry", marry);
    json.putString("qq", info->qq);
    json.putString("mobile", info->mobile);
    json.putString("weixin", info->weixin);
    json.putString("nickName", info->nick_name);
    sendText(json.getFormatStr(), Cmd::kSaveProfile);
}

// Uses the same command as saveMyinfo with a body the caller has already built. MyZVHandler
// reports the save as done when this command and the one in SaveUserPublicInfo have both
// succeeded.
void NetHttp::SaveUserInfo(const std::string& json) { sendText(json, Cmd::kSaveProfile); }

void NetHttp::SaveUserPublicInfo(const std::string& body) {
    sendText(body, Cmd::kSavePublicProfile);
}

// --- payment, account balance and pay password

std::string NetHttp::baofuOrderForm(const std::string& orderId) {
    FormText form;
    form.add("orderId", orderId).add("uId", dataCenter().m_userId);
    form.add("orderMoney", JsonObject::formatFloat(dataCenter().m_payMoney));
    form.add("productName", dataCenter().m_payProductName).add("amount", "1");
    form.add("additionalInfo", kProjectCode)
        .add("projectId", kProjectId)
        .add("orderPictureUrl", "test");
    return form.str();
}

// Sends the command without a body; queryPayOrder does the same.
void NetHttp::queryYiguiOrder() { send(nullptr, Cmd::kWardrobeOrder, ""); }

void NetHttp::payYigui(int userId, int type) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("type", type);
    json.putString("orderId", dataCenter().m_payOrderId);
    sendText(json.getFormatStr(), Cmd::kWardrobePaid);
}

void NetHttp::saveYiguiOrder() {
    sendText(baofuOrderForm(dataCenter().m_payOrderId), Cmd::kSaveWardrobeOrder);
}

void NetHttp::queryPayOrder() { send(nullptr, Cmd::kPayOrder, ""); }

void NetHttp::savePayOrder(const char* orderId) {
    // A null id becomes an empty text, because building a std::string from null is undefined. The
    // same value is then stored in DataCenter and sent, so the two agree.
    const std::string id = orderId ? orderId : "";
    dataCenter().setPayOrderId(id);
    sendText(baofuOrderForm(id), Cmd::kSavePayOrder);
}

void NetHttp::saveDapeiTable(const char* orderId) {
    FormText form;
    form.add("uId", dataCenter().m_userId)
        .add("orderId", orderId ? orderId : "")
        .add("transactionType", "2");
    form.add("orderMoney", JsonObject::formatFloat(dataCenter().m_payMoney))
        .add("productName", "名人搭配");
    form.add("amount", "1").add("additionalInfo", "123").add("projectId", kProjectId);
    form.add("orderPictureUrl", "456");
    sendText(form.str(), Cmd::kSaveStylingOrder);
}

// The amount is DataCenter's m_rechargeMoney, which has to be set before the call.
void NetHttp::rechargeSaveOrder(const char*) {
    FormText form;
    form.add("uId", dataCenter().m_userId)
        .add("projectId", kProjectId)
        .add("productOrderCode", kProjectCode);
    form.add("userOrder", "1")
        .add("payMoney", dataCenter().m_rechargeMoney)
        .add("returnUrl", RECHARGE_RETURN_URL);
    sendText(form.str(), Cmd::kRechargeOrder);
}

void NetHttp::recharge(int userId, int money) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("money", money);
    json.putString("orderId", dataCenter().m_payOrderId);
    sendText(json.getFormatStr(), Cmd::kRecordRecharge);
}

// Passes a finished URL to the host instead of sending a command, so no handler receives an answer
// from this call. A nonzero flag, 1 or -1 alike, selects the order return address.
void NetHttp::pay(int flag, const std::string& orderId) {
    FormText query;
    query.add("orderId", orderId)
        .add("returnUrl", flag != 0 ? ORDER_RETURN_URL : SYSTEM_RETURN_URL);
    query.add("additionalInfo", "456");
    ApiDelegate::getInstance()->payUrl(PAY_FACE + "?" + query.str());
}

void NetHttp::paySubAccount(int userId, const std::string& orderId, const std::string& payPassword,
                            int, int) {
    FormText form;
    form.add("uId", userId).add("payPassword", md5(payPassword)).add("orderId", orderId);
    // The answer names the order it paid through the tag.
    sendText(form.str(), Cmd::kAccountPayment, orderId);
}

// Records a payment under its own command, separate from the one in paySubAccount, and takes the
// password text as the caller gives it.
void NetHttp::paySubAccountSave(int userId, const std::string& orderId,
                                const std::string& paypassword, int payType, int action) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("payType", payType);
    json.putString("orderId", orderId);
    json.putString("paypassword", paypassword);
    json.putInt("action", action);
    sendText(json.getFormatStr(), Cmd::kRecordAccountPayment);
}

void NetHttp::getPayInfo(int userId, const std::string& orderId, int payType) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("payType", payType);
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kPayInfo);
}

void NetHttp::queryPaySubAccountRes(int userId, const std::string& orderId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kPaidSubAccount);
}

void NetHttp::tixian(int userId, int price) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("price", price);
    sendText(json.getFormatStr(), Cmd::kWithdraw);
}

// Fetches the account list, in two steps when the user edition passes flag 0. The paging values
// are parked in DataCenter and the public profile is requested; MyZVHandler::onBalance stores the
// balance from that answer and calls back here with flag 1, which sends the account request. Other
// editions and other flags send it at once with the balance already held.
void NetHttp::queryUserAccount(int sortStyle, int startNum, int num, int flag) {
    if (flag == 0 && isUserEdition()) {
        // The platform's profile answer sends the account request with these.
        dataCenter().setSorttpe(sortStyle);
        dataCenter().setStart(startNum);
        dataCenter().setNum(num);
        queryPublicUserInfo(dataCenter().m_userId);
        return;
    }
    JsonObject json;
    json.putInt("userId", dataCenter().m_userId);
    // The request counts sort styles from 1 and the callers from 0, so style 0 goes out as 1. The
    // parked value above stays unshifted, or the second pass would add 1 twice.
    json.putInt("sortStyle", sortStyle + 1);
    json.putInt("startNum", startNum);
    json.putInt("num", num);
    json.putString("userMoney", dataCenter().m_customerMoney);
    sendText(json.getFormatStr(), Cmd::kAccount);
}

// Reaches its result by one of three paths. The isMingrenEdition build asks the server; otherwise
// the host's flag decides, where 0 calls doSetPayPwdInstance without raising an event here, and
// another value reports success at once.
void NetHttp::hasSetPayPass(int userId) {
    if (isMingrenEdition()) {
        JsonObject json;
        json.putInt("userId", userId);
        sendText(json.getFormatStr(), Cmd::kHasPayPassword);
        return;
    }
    ApiDelegate* host = ApiDelegate::getInstance();
    if (host->getPayPwdFlag() == 0) {
        host->doSetPayPwdInstance();
        return;
    }
    // Stands in for a server answer, with 1 as the success code. The dispatch happens before this
    // method returns, so listeners must already be registered.
    ResponseResult result(1, "");
    EventCenter::getInstance()->dispatch(CommonHandler::kHasSetPayPass, result);
}

void NetHttp::getYanzhenChangePay(int userId, const std::string& mobile) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("mobile", mobile);
    sendText(json.getFormatStr(), Cmd::kPayPasswordCode);
}

void NetHttp::getMobile(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kMobile);
}

void NetHttp::sendZhifuYanzhen(int userId, const std::string& mobile, const std::string& code) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("mobile", mobile);
    json.putString("code", code);
    sendText(json.getFormatStr(), Cmd::kCheckPayPasswordCode);
}

void NetHttp::sendZhifuPass(int userId, const std::string& password) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("password", password);
    sendText(json.getFormatStr(), Cmd::kSetPayPassword);
}

// --- home page

void NetHttp::queryBroadcast() {
    JsonObject json;
    json.putInt("adid", 1);
    sendText(json.getFormatStr(), Cmd::kBanners);
}

void NetHttp::queryFirtPageImg(int userId, int pageNo, int pageSize) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    // The page number also goes out as the sub-command, which lets the answer be matched to its
    // page. The JSON text is a temporary that lives until send returns.
    send(json.getFormatStr().c_str(), Cmd::kFanShows, pageNo, "");
}

void NetHttp::sendFlower(const std::string& orderId, int userId) {
    if (!dataCenter().checkLogin()) {
        // Calling an empty std::function throws, so a missing callback is logged instead. Either
        // way the flower is dropped: nothing here resumes it after the login, and the caller has
        // to ask again.
        if (m_loginRequest) {
            m_loginRequest();
        } else {
            tv::Log::warning("NetHttp: no login to ask for");
        }
        return;
    }
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("userId", userId);
    // The order id also travels as the tag, so the answer can be tied to the order that got the
    // flower.
    sendText(json.getFormatStr(), Cmd::kGiveFlower, orderId);
}
