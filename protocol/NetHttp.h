#pragma once

#include <functional>
#include <string>

#include "app/ImageDownloader.h"
#include "protocol/NetHttpBase.h"

class CommitCloth;
class DapeiYaoQiu;
class DarenFilter;
class MyInfoRes;
class ReMoPartData;
class ShenQingDarenVo;

// The request operations: each builds its body, sends it through the transport and returns at
// once; the answer reaches its parser through the response dispatch. Also the image download
// the screens' picture loading is plugged into (ImageDownloader::install). Main thread only.
class NetHttp : public NetHttpBase, public ImageDownloader {
public:
    enum FileType { kFilePng = 0, kFileJpg = 1, kFileGif = 2 };

    static constexpr int kUploadSubCMD = 0;

    static NetHttp* getInstance();
    // Also unplugs the image download when it is the installed one.
    static void release();

    // Multipart upload of a JSON part and one picture; queued, without the waiting indicator.
    void queryHaveImage(const char* url, std::string partName, std::string json, int mainCMD,
                        const unsigned char* bytes, long length, FileType type);
    // From the cache when the file is there, else one queued download.
    void loadImage(const std::string& url) override;

    // --- login, registration and profile
    void sendLogin(const std::string& account, const std::string& password);
    void queryZhuCeYanZheng(const std::string& mobile);
    void queryZhuCeYanZhengAgain(const std::string& mobile);
    void sendZhuCeYanZheng(const std::string& mobile, const std::string& code,
                           const std::string& password);
    void queryForgetYanZheng(const std::string& mobile);
    void queryForgetYanZhengAgain(const std::string& mobile);
    void sendForgetYanZheng(const std::string& mobile, const std::string& code,
                            const std::string& password);
    void loginSaveUseInfo(long uId, const std::string& nickName, const std::string& sex,
                          const std::string& birthday, const std::string& qq,
                          const std::string& mobile, const std::string& weixin,
                          const std::string& sinaWeibo, const std::string& userMoney,
                          const std::string& photo, const std::string& previewPhoto,
                          const std::string& name);
    void queryAccount(int userId);
    void updateVersion(int type);
    void queryMyZvInfo(int userId);
    void queryMyZvIsDaRen(int id);
    void queryPublicUserInfo(int id);
    void queryDarenInfoDetail(int id);
    void queryMyZvInfoDetail(int shopUserId);
    void queryMyInfo(int userId);
    void saveMyinfo(const MyInfoRes* info, int likeStyle, int consumptionType, int niceIndex,
                    int sex, int marry);
    void SaveUserInfo(const std::string& json);
    void SaveUserPublicInfo(const std::string& body);

    // --- payment, account balance and pay password
    void queryYiguiOrder();
    void payYigui(int userId, int type);
    void saveYiguiOrder();
    void queryPayOrder();
    void savePayOrder(const char* orderId);
    void saveDapeiTable(const char* orderId);
    void rechargeSaveOrder(const char* text);
    void recharge(int userId, int money);
    // Opens the payment page in the host; flag 0 returns to the system address.
    void pay(int flag, const std::string& orderId);
    void paySubAccount(int userId, const std::string& orderId, const std::string& payPassword, int,
                       int);
    void paySubAccountSave(int userId, const std::string& orderId, const std::string& paypassword,
                           int payType, int action);
    void getPayInfo(int userId, const std::string& orderId, int payType);
    void queryPaySubAccountRes(int userId, const std::string& orderId);
    void tixian(int userId, int price);
    void queryUserAccount(int sortStyle, int startNum, int num, int flag);
    void hasSetPayPass(int userId);
    void getYanzhenChangePay(int userId, const std::string& mobile);
    void getMobile(int userId);
    void sendZhifuYanzhen(int userId, const std::string& mobile, const std::string& code);
    void sendZhifuPass(int userId, const std::string& password);

    // --- wardrobe, clothes and virtual model
    void queryPkTip(int userId);
    void lookMyYigui(int userId, int type);
    // The apparel id comes back as the tag.
    void delYifu(int userId, const std::string& apparelId);
    void queryYiFuBiao(int userId, int trappId, int type);
    void saveBiaoQian(int userId, int apparelId, int type, int style, int pattern,
                      const std::string& season, int loveDegree, const std::string& priceInterval);
    void piliangkoutu(int userId, int personsId, const std::string& apparelId, int subCMD);
    void cancelPiliangkoutou(int userId, const std::string& id);
    void queryClothInfo(int apparelId);
    void applyYiguiStyle(int userId, int packId, int style, int pattern);
    void queryYigui(int userId, int typeId);
    void expandYigui(int userId, int expansionId);
    // The decoration screen's tabs ask for nothing.
    void queryZhuangxiuInfo(int, int);
    void queryRenmoInit(int userId);
    void saveRenmo(const ReMoPartData* part);
    void saveRemoBody(const std::string& json);
    void registerRemo(int userId);
    void GetUserShiyijiancloth(int type, int pageNo, int pageSize);
    void queryBodyShow(const std::string& orderId);
    void queryHeadShow(int userId);

    // --- the user's styling orders
    void queryDingdanYaoqiu(int userId, int approver);
    void queryDapeiTable(int userId, int starId);
    // Starts the styling-order payment chain.
    void queryDapeiTable();
    void submitDapeiTable(int userId, const DapeiYaoQiu* req, float amount, const std::string&);
    void queryDapeiYigui(int userId, int type);
    void setYiguiYin(int userId, int type, const std::string& data);
    // Logged out: sends nothing.
    void queryMyOrderList(int status, int pageNo, int pageSize);
    void queryMyOrderInfo(const std::string& orderId);
    void queryMyOrderTrack(const std::string& orderId);
    void queryMyOrderChange(const std::string& orderId, int type, const std::string& reason);
    void querySudokuBack(const std::string& orderId);

    // --- the stylist's order management
    void queryDinDanTab1(int pageNo, int pageSize);
    void queryDinDanTab2(int pageNo, int pageSize);
    void queryDinDanTab3(int pageNo, int pageSize);
    void queryDinDanTab4(int pageNo, int pageSize);
    void queryOrderDetail(const std::string& orderId);
    void acceptDapei(const std::string& orderId, int userId);
    void lookYigui(const std::string& orderId, int type);
    void submitDapei(int userId, const std::string& orderId, const std::string& topId,
                     const std::string& pantsId, const std::string& skirtId,
                     const std::string& shoesId, const std::string& ornamentId,
                     const std::string& message);
    void acceptOrder(const std::string& orderId);
    void jujueOrder(const std::string& orderId, const std::string& reason);
    void renzhenOrderYes(const std::string& orderId);
    void renzhenOrderNo(const std::string& orderId, const std::string& reason);

    // --- home, lists, public pages, follows, flowers and fans
    void queryBroadcast();
    void queryFirtPageImg(int userId, int pageNo, int pageSize);
    // Logged out: asks for the login (setLoginRequest) instead of sending.
    void sendFlower(const std::string& orderId, int userId);
    void queryStarList(const std::string& condition, int sex, const std::string& sortType,
                       const std::string& name);
    void queryFansList(int sex, int style, const std::string& sort, int pageNo, int pageSize);
    void queryStyleList();
    void queryDarenList(int sortTypeId, const DarenFilter* filter, int startNum, int num);
    void queryMingXingShopInfo(int shopUserId, int);
    // A negative userId asks as the logged-in user.
    void queryMingXingFansList(int shopUserId, int startNum, int num, int userId);
    void queryChuanDaDarenInfoDetail(int shopUserId);
    void queryOrderInfo(const std::string& orderId);
    void querySonghuaList(const std::string& orderId, int pageNo, int pageSize);
    // type 1 follows, any other unfollows.
    void addGuanzu(int fansId, int userId, int type);
    void queryHisPravice(int ownerId, int type);
    // Logged out: sends nothing.
    void queryMyGuanzhuList(int userId, int type, int start, int num);
    void queryAddGuanzhuList(int id);
    void queryFansManager(int sort, int pageNo, int pageSize);
    void queryFansManagerPlaceTop(const std::string& orderId, int sort);
    void qingStarHezuo(int mystarNo, int mystarSize, int userId);
    void qingStarTuijian(int starNo, int starSize);
    void qingDarenHezuo(int myTalentNo, int myTalentSize, int userId);
    void qingDarenTuijian(int talentNo, int talentSize);
    void queryCamera(int pageNo, int pageSize);

    // --- diaries, feedback, messages, search and settings
    void querychuandarijilist(int userId, int lookUser, int startNum, int num);
    void querydiarydetailinfo(const std::string& orderId, int lookUser);
    void queryDarenchuandaxiangqing(const std::string& orderId, int lookUser);
    void delChuandariji(const std::string& orderId);
    // type 0 feedback, 1 a diary complaint.
    void upyijianInfo(int userId, const std::string& advice, int type, const std::string& target);
    void queryMyMsgAll(const std::string& userId);
    void queryMessage(int userId, int pageNo, int pageSize);
    // One id, or several joined by ",".
    void delMessage(int userId, const std::string& id);
    void queryMessageInfo(int id);
    // The tag comes back with the answer (SearchInfoHandler::answeredTag).
    void searchRequest(int type, int pageNo, int pageSize, const std::string& value,
                       const std::string& tag = "");
    void gethotsearch(int reqTop);
    void saveSearchHotInfo(int userId, const std::string& inputString, int searchType);
    void sendChangePassWord(const std::string& userId, const std::string& oldpassword,
                            const std::string& newpassword);
    void queryPrivateSetting(int userId);
    // Flags "1" or "0" joined by "|".
    void submitPrivateSetting(int userId, const std::string& status);
    void querySystemSetting(int userId);
    void submitSystemSetting(int userId, const std::string& status);

    // --- shadow paid photos
    void queryCityList(float x, float y);
    void queryYingziList(int cityId, int startNum, int num);
    void queryShadowInfo(int customId, int startNum, int num);
    void queryShadowPay(int shadowId, int count, const std::string& weixin);
    void queryShadowCancleOrder(const std::string& orderId);
    // Logged out: sends nothing.
    void queryMakeFriendList(int customId, int subCMD);
    // Logged out: sends nothing.
    void queryMyShadow();
    void queryShadowComment(int id, const std::string& review);

    // --- shop, applications, certification and celebrity profile
    void shenQingDaren(const ShenQingDarenVo& form);
    // `experience` is a JSON array text and goes out as that array.
    void submitMingRenshenqing(int userId, const std::string& name, const std::string& nickName,
                               const std::string& identity, const std::string& type,
                               const std::string& mobile, const std::string& publicAccount,
                               const std::string& experience);
    void submitShopRenZhen(int userId, const std::string& name, const std::string& identity);
    void setBankCard(const std::string& cardOwner, int userId, const std::string& bankCard);
    void queryBankList();
    void saveBankInfo(const std::string& cardOwner, int userId, const std::string& bankCard,
                      const std::string& bankName);
    void submitShopLastInfo(int userId);
    void queryDianpuInfo(int userId);
    void saveDianpuInfo(int userId, int operationLonger, int replyLonger, const std::string& slogan,
                        float price, const std::string& majorStyle, const std::string& formerly);
    void queryCloseStore();
    void queryPinglunMgrList(int userId, int startNum, int num, const std::string& type);
    void queryMingrenManagerInfo();
    void queryMingrenManagerSaveInfo(int ansTime, int doTime, int price, const std::string& slogan);

    // --- sub-accounts
    void lookupSubAccount(int userId);
    void getYanzhenSubAccount(int userId, const std::string& mobile);
    void createSubAccount(int userId, const std::string& mobile, const std::string& password,
                          const std::string& code);
    void queryChildAccountRigster(int userId, const std::string& username,
                                  const std::string& password, const std::string& code, int,
                                  const std::string&, const std::string&);
    void querySubAccount(int userId, const std::string& subId);
    void delSubAccount(int userId, const std::string& subId);
    // A sub-account saving its own rights gets them back as the tag.
    void setSubAccountAuth(int userId, const std::string& subId, const std::string& authoritys);

    // --- uploads: a picture file and a small JSON part; queued, without the waiting indicator.
    // A path that is empty or cannot be read sends an empty file part.
    void uploadYifu(int userId, int typeId, const std::string& path);
    void uploadKouTuYiFu(int userId, int apparelId, int typeId, const std::string& path);
    // Logged out: sends nothing.
    void queryMyClip(const CommitCloth& cloth);
    // A "head" picture is also handed to the host at once.
    void SaveUserHeadimg(const std::string& path, int userId, const std::string& type);
    void uploadShareImg(int userId, const std::string& path);
    // `appId`: the ids of the diary's garments joined by ",".
    void createchuandariji(int userId, const std::string& imagePath,
                           const std::string& commentContent, const std::string& appId);
    void queryMingrenManagerImage(const std::string& path, int place);
    void queryMingrenManagerHead(const std::string& path, const std::string& type);
    void queryUpdataImageForRenzheng(const std::string& orderId, const std::string& imagePath,
                                     float score, const std::string& commentContent);
    // typeId 1 and 3 are the two identity photos (1605, 1606); any other is sent as command 0.
    void uploadShopCard(int userId, int typeId, const std::string& path);
    // Main command of an identity-photo upload.
    static int shopCardCommand(int typeId);

    // The form text of a pay order registered with the platform.
    static std::string baofuOrderForm(const std::string& orderId);
    static std::string multipartBody(const std::string& boundary, const std::string& partName,
                                     const std::string& json, const unsigned char* bytes,
                                     long length, FileType type);

    // What an operation that needs a logged-in user does without one; installed from the top
    // (the transport opens no screen itself).
    void setLoginRequest(std::function<void()> request) { m_loginRequest = std::move(request); }

private:
    NetHttp() = default;
    ~NetHttp() override = default;
    NetHttp(const NetHttp&) = delete;
    NetHttp& operator=(const NetHttp&) = delete;

    void sendText(const std::string& text, int mainCMD, const std::string& tag = "");
    void queryDinDanTab(int status, int pageNo, int pageSize);
    void answerOrder(const std::string& orderId, const char* action, const std::string* reason);
    void sendSetting(int type, int userId, const std::string* status);
    void upload(const char* pathWord, const std::string& json, int mainCMD,
                const std::string& picturePath);

    static int loggedInUser();
    // The user's id when logged in, else 0.
    static int userOrZero();
    static bool isLoggedIn();
    // Toward zero; out-of-range values are clamped and NaN is 0.
    static int truncated(double value);

    std::function<void()> m_loginRequest;
};
