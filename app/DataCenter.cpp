#include "app/DataCenter.h"

#include <algorithm>
#include <utility>

#include "app/StoreKeys.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/ProcessState.h"

namespace {

DataCenter* g_dataCenter = nullptr;

tv::KeyValueStore& store() { return *tv::KeyValueStore::getInstance(); }

// The settings that belong to the user of this device; a different user starts from these.
const char* const kPerUserFalseFlags[] = {StoreKeys::kYiguiStatus, StoreKeys::kHasSetRemo};
const char* const kPerUserZeroNumbers[] = {StoreKeys::kRemoHeight, StoreKeys::kRemoWeight,
                                           StoreKeys::kRemoBust, StoreKeys::kRemoWaist,
                                           StoreKeys::kRemoHip};
constexpr int kDefaultRemoSex = 1;

}  // namespace

DataCenter* DataCenter::getInstance() {
    if (!g_dataCenter) {
        g_dataCenter = new DataCenter();
        tv::ProcessState::created("DataCenter", &DataCenter::release);
    }
    return g_dataCenter;
}

void DataCenter::release() { delete std::exchange(g_dataCenter, nullptr); }

DataCenter::DataCenter() {
    // The stored value counts the other way round: 1 (the default) shows the girl.
    m_remoSex = store().getInteger(StoreKeys::kRemoSex, kDefaultRemoSex) == 1 ? 2 : 1;
}

DataCenter::~DataCenter() {
    ReMoData* boy = std::exchange(m_boyRemo, nullptr);
    ReMoData* girl = std::exchange(m_girlRemo, nullptr);
    delete boy;
    if (girl != boy) delete girl;
}

void DataCenter::setUserID(int id) {
    // The stylist application typed so far (pay password, ID and card numbers included) is the
    // leaving user's.
    if (id != m_userId) m_shenQingDaren.clear();
    m_userId = id;
    const int oldId = store().getInteger(StoreKeys::kOldUserId, 0);
    if (id != 0 && oldId != 0 && oldId != id) resetPerUserSettings();
}

void DataCenter::resetPerUserSettings() {
    for (const char* key : kPerUserFalseFlags) store().setBool(key, false);
    for (const char* key : kPerUserZeroNumbers) store().setInteger(key, 0);
    store().setInteger(StoreKeys::kRemoSex, kDefaultRemoSex);
    store().setInteger(StoreKeys::kOldUserId, 0);
}

bool DataCenter::checkLogin() {
    const int storedId = store().getInteger(StoreKeys::kUserId, 0);
    if (storedId <= 0) return false;
    if (m_isLogin) setUserID(storedId);
    return m_isLogin;
}

// The id that leaves is remembered as "oldUserId", so that the next user's login can tell
// whether the per-user settings are theirs. Before the account check has set the current id
// (it is still 0), the stored id is the one leaving; with no id at all the old one stays.
void DataCenter::logout() {
    const int leaving = m_userId != 0 ? m_userId : store().getInteger(StoreKeys::kUserId, 0);
    if (leaving != 0) store().setInteger(StoreKeys::kOldUserId, leaving);
    setUserID(0);
    store().setInteger(StoreKeys::kUserId, m_userId);
}

bool DataCenter::hasAuthority(int id) const {
    if (m_userId <= 0 || !m_isLogin) return false;
    if (m_isSelf == 1 || id == kAuthAccount) return true;
    return std::find(m_authority.begin(), m_authority.end(), id) != m_authority.end();
}

OrderPayVo* DataCenter::getOrderPay() {
    if (!m_orderPay) m_orderPay = std::make_unique<OrderPayVo>();
    return m_orderPay.get();
}

YiGuiStyle* DataCenter::getYiGuiStyle(int packageId) const {
    const auto it = std::find_if(
        m_yiGuiStyles.begin(), m_yiGuiStyles.end(),
        [packageId](const auto& style) { return style->wardrobePackageId == packageId; });
    return it == m_yiGuiStyles.end() ? nullptr : it->get();
}

void DataCenter::destroyYiGuiStyle() { m_yiGuiStyles.clear(); }

void DataCenter::setBoyRemoData(ReMoData* data) {
    if (data == m_boyRemo) return;
    dropRemo(std::exchange(m_boyRemo, data));
}

void DataCenter::setGirlRemoData(ReMoData* data) {
    if (data == m_girlRemo) return;
    dropRemo(std::exchange(m_girlRemo, data));
}

void DataCenter::dropRemo(ReMoData* data) {
    if (data && data != m_boyRemo && data != m_girlRemo) delete data;
}

void DataCenter::setDapeiYaoqiu(DapeiYaoQiu* requirement) {
    if (requirement == m_dapeiYaoqiu.get()) return;
    m_dapeiYaoqiu.reset(requirement);
}
