#pragma once

#include "app/ViewBase.h"

class DarenInfo;

// A user's public profile (view 34), opened with the owner's user id: avatar, nickname, sex,
// industry, age and favourite brands, colours, celebrities and styles, once the owner's privacy
// setting allows it; otherwise a notice says the profile is private.
class DarenInfoDetailView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_TAdeziliao/2_NewUi_TAdeziliao.ExportJson";
    static constexpr const char* kPrivacyNotice = "Panel_quanxian";
    static constexpr int kProfilePrivacy = 3;

    explicit DarenInfoDetailView(int viewId);

    void onEnter() override;
    void onExit() override;

    int ownerId() const { return m_userId; }

private:
    void onPrivateBack(int allowed);
    void onUpdataInfo(const DarenInfo& info);
    void setDetail(const char* panel, const std::string& text);

    void addEvt();
    void delEvt();

    int m_userId = 0;
};
