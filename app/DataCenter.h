#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/OrderPayVo.h"
#include "app/ShenQingDarenVo.h"
#include "platform/engine/Value.h"
#include "protocol/DapeiYaoQiu.h"
#include "protocol/DarenOrderInfoRes.h"
#include "protocol/ReMoData.h"
#include "protocol/YiGuiStyle.h"

// What the client knows about the current user between screens: who is logged in and with
// which rights, the payment in progress, the model data of both sexes, the decoration packages
// and the values one screen leaves for the next. Screens and parsers use most fields directly;
// the operations carry the rules. Main thread only.
class DataCenter {
public:
    // Permission ids tested through hasAuthority.
    enum Authority {
        kAuthProfile = 1,
        kAuthAcceptOrders = 2,
        kAuthFans = 7,
        kAuthComposeOutfit = 8,
        kAuthCertification = 9,
        kAuthSubAccounts = 99,
        kAuthAccount = 100,
    };

    static DataCenter* getInstance();
    static void release();

    void setUserID(int id);
    // The stored user id is current only once the account check has logged the user in.
    bool checkLogin();
    void logout();
    bool hasAuthority(int id) const;

    OrderPayVo* getOrderPay();

    YiGuiStyle* getYiGuiStyle(int packageId) const;
    void destroyYiGuiStyle();

    // The boy and the girl record may be one and the same object; the store frees it once.
    ReMoData* getRemoData() const { return m_remoSex == 1 ? m_boyRemo : m_girlRemo; }
    ReMoData* getBoyRemoData() const { return m_boyRemo; }
    ReMoData* getGirlRemoData() const { return m_girlRemo; }
    // Takes ownership; the record replaced is freed unless the other sex still holds it.
    void setBoyRemoData(ReMoData* data);
    void setGirlRemoData(ReMoData* data);

    DapeiYaoQiu* getDapeiYaoqiu() const { return m_dapeiYaoqiu.get(); }
    // Takes ownership (null holds none); the requirement held before is freed.
    void setDapeiYaoqiu(DapeiYaoQiu* requirement);

    void setUserMobile(const std::string& mobile) { m_userMobile = mobile; }
    void setRechargeMoney(int money) { m_rechargeMoney = money; }
    void setPayPwdFlag(int flag) { m_payPwdFlag = flag; }
    void setPayMoney(float money) { m_payMoney = money; }
    void setSorttpe(int sortType) { m_sortType = sortType; }
    void setStart(int start) { m_start = start; }
    void setNum(int num) { m_num = num; }
    void setCustomerMoney(const std::string& money) { m_customerMoney = money; }
    void setPayProductName(const std::string& name) { m_payProductName = name; }
    void setPayOrderId(const std::string& orderId) { m_payOrderId = orderId; }

    int m_curApparelId = 0;
    int m_curApparelType = 0;
    int m_remoSex = 2;  // 1 boy, 2 girl
    tv::ValueVector m_headChoices = tv::ValueVector(6, tv::Value(1));
    // The stylist order being worked on; whoever takes it moves it out.
    std::unique_ptr<DarenOrderInfoRes> m_darenOrderInfo;
    std::vector<std::string> m_dapeiImages;
    std::string m_systemTime;
    int m_followType = 0;
    std::vector<std::unique_ptr<YiGuiStyle>> m_yiGuiStyles;
    int m_isSelf = 1;  // 1 for a main account
    int m_subId = 0;
    std::vector<int> m_authority;
    ShenQingDarenVo m_shenQingDaren;
    bool m_isLogin = false;
    int m_appId = 1;
    int m_userId = 0;  // 0 when there is none; written only through setUserID
    int m_rechargeMoney = 0;
    int m_payPwdFlag = 0;
    int m_sortType = 0;
    int m_start = 0;
    int m_num = 0;
    std::string m_customerMoney;
    float m_payMoney = 0;
    std::string m_payProductName;
    std::string m_payOrderId;
    std::string m_userMobile;
    std::string m_photoPath;

private:
    DataCenter();
    ~DataCenter();
    DataCenter(const DataCenter&) = delete;
    DataCenter& operator=(const DataCenter&) = delete;

    void resetPerUserSettings();
    // Frees a model record that neither sex holds any more.
    void dropRemo(ReMoData* data);

    std::unique_ptr<OrderPayVo> m_orderPay;
    ReMoData* m_boyRemo = nullptr;
    ReMoData* m_girlRemo = nullptr;
    std::unique_ptr<DapeiYaoQiu> m_dapeiYaoqiu;
};
