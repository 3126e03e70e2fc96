#pragma once

#include <string>

#include "app/ViewBase.h"
#include "business/PermissionSwitches.h"

// The permissions of one sub-account (view 88, opened with [sub-account id, mobile number]): the
// server's current rights as switches, saved as a whole; the save goes back to the list.
class SubAccountInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zizhanghangxiangqing/2_NewUi_zizhanghangxiangqing.ExportJson";
    static constexpr const char* kTitlePrefix = "子账号：";
    static constexpr const char* kTitleSuffix = "详情";
    static constexpr const char* kNotReadText = "子账号权限尚未读取，请稍后再试";
    static constexpr float kFansTopCelebrity = 440;
    static constexpr float kFansTopUser = 350;
    static constexpr int kTagSave = 2;

    explicit SubAccountInfoView(int viewId);

    void onEnter() override;

    void save();
    const PermissionSwitches& switches() const { return m_switches; }
    bool hasRights() const { return m_switches.size() > 0; }

private:
    void layOutForEdition();
    std::string subId() const;
    void onInfoBack(const std::string& rights);

    PermissionSwitches m_switches;
};
