/*
 * Builds the share page and keeps a copy of the handed diary record, which the back button and
 * back key use to reopen the diary.
 */
#include "social/ChuanDarijiShareView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

ChuanDarijiShareView::ChuanDarijiShareView(int viewId) : ViewBase(viewId) {}

void ChuanDarijiShareView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // Without a handed record m_record keeps its default, and going back still uses it.
    if (const auto* handed = static_cast<const DiaryRecord*>(data())) m_record = *handed;
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    for (const char* entry : {"Panel_weixin", "Panel_pengyouquan", "Panel_xinlangweibo",
                              "Panel_tengxunweibo", "Panel_QQ", "Panel_kongjian"})
        find("Panel_main4/Panel_1/" + std::string(entry));
}

void ChuanDarijiShareView::onBackKey() {
    m_record.openIn(ViewId::ChuanDarijiUserView, ViewId::ChuanDarijiShareView);
}
