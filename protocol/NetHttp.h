#pragma once

#include <string>

#include "app/ImageDownloader.h"
#include "protocol/NetHttpBase.h"

class MyInfoRes;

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

    // --- home page
    void queryBroadcast();
    void queryFirtPageImg(int userId, int pageNo, int pageSize);
    // Logged out: opens the login instead of sending.
    void sendFlower(const std::string& orderId, int userId);

    // The form text of a pay order registered with the platform.
    static std::string baofuOrderForm(const std::string& orderId);
    static std::string multipartBody(const std::string& boundary, const std::string& partName,
                                     const std::string& json, const unsigned char* bytes,
                                     long length, FileType type);

private:
    NetHttp() = default;
    ~NetHttp() override = default;
    NetHttp(const NetHttp&) = delete;
    NetHttp& operator=(const NetHttp&) = delete;

    void sendText(const std::string& text, int mainCMD, const std::string& tag = "");
};
