#pragma once

#include <vector>

#include "app/ViewBase.h"

class ResponseResult;
class SystemSetting;

// Settings (view 37): the two notification switches kept on the server, the login and pay
// password entries (the host's pages in the user edition, this app's screens in the celebrity
// edition), the cache figure, privacy and logout.
class SheziView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_wodeshezhi/2_NewUi_wodeshezhi.ExportJson";
    static constexpr const char* kNoCacheText = "当前缓存为0，不需要清除";
    enum Tag {
        kTagSystem = 2,
        kTagPush = 3,
        kTagLoginPassword = 4,
        kTagPayPassword = 5,
        kTagFindPayPassword = 6,
        kTagCache = 7,
        kTagPrivacy = 8,
        kTagLogout = 9,
    };
    // The value view 40 opens with: change, recover or set the pay password.
    enum PayPasswordTitle { kChange = 0, kRecover = 1, kSet = 2 };

    explicit SheziView(int viewId);

    void onEnter() override;
    void onExit() override;

    void updateSwitch();
    void showAlert();
    const std::vector<bool>& switches() const { return m_switches; }
    int cacheSize() const { return m_cacheSize; }

private:
    void bindEntries();
    void toggle(size_t index);
    void onPayPasswordEntry(int entry);
    void onSystemSetting(const SystemSetting& setting);
    void onQueryPayPassBack(const ResponseResult& result);
    void clearCache();
    void logout();

    std::vector<bool> m_switches = std::vector<bool>(2, false);
    tv::Widget* m_alertPanel = nullptr;
    int m_cacheSize = 0;
    int m_pendingPayEntry = 0;
};
