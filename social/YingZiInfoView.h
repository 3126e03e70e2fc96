#pragma once

#include "app/ViewBase.h"
#include "protocol/YingziSingle.h"

// One shadow's profile (view 17) with a hire button that opens the order form.
class YingZiInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_yingzixiangqing/2_NewUi_yingzixiangqing.ExportJson";
    enum Tag { kTagHire = 2 };

    explicit YingZiInfoView(int viewId);

    void onEnter() override;

    // The shadow shown: the one handed over last (a detail rebuilt by going back keeps it).
    static const YingziSingle& shadow() { return m_stShadowInfo; }

private:
    void copyShadow(const YingziSingle& shadow);

    static YingziSingle m_stShadowInfo;
};
