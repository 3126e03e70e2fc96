/*
 * Declares a two-tab page on top of AttentionListView, which holds the list type and the rows;
 * this class adds the tab colours and the underline that follow that type.
 */
#pragma once

#include "social/AttentionListView.h"

// The logged-in user's own follow list (view 56): celebrities and stylists under two tabs.
class MyAttentionListView : public AttentionListView {
public:
    static constexpr const char* kLayout = "2_NewUi_wodeguanzhu/2_NewUi_wodeguanzhu.ExportJson";
    static constexpr tv::Color3B kNormalColor{128, 128, 128};
    static constexpr tv::Color3B kSelectedColor{175, 100, 204};
    enum Tag { kTagCelebrities = 2, kTagStylists = 3 };

    explicit MyAttentionListView(int viewId);

    void onEnter() override;
    void onExit() override;

    tv::Widget* underline() const { return m_underline; }
    float lineX() const { return m_lineX; }

private:
    void onTab(int type);
    void showTabs();

    tv::Color3B m_normalColor = kNormalColor;
    tv::Color3B m_selectedColor = kSelectedColor;
    // The underline's x under the celebrity tab, read on entering; showTabs works out both places
    // from it.
    float m_lineX = 0;
    tv::Widget* m_underline = nullptr;
};
