/*
 * Fills the follow-list page on entering and switches it between two kinds of people. Entering
 * wires the tabs, notes where the underline starts, begins listening and then asks for rows; a tab
 * tap sets the new type, resets the list and redraws the tabs from listType().
 */
#include "social/MyAttentionListView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kCelebrityTab = "Panel_caidan/Label_13";
constexpr const char* kStylistTab = "Panel_caidan/Label_13_0";

}  // namespace

MyAttentionListView::MyAttentionListView(int viewId)
    : AttentionListView(viewId, kCelebrities, true) {}

void MyAttentionListView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    takeList("ScrollView_center");
    bindClick(kCelebrityTab, kTagCelebrities, [this] { onTab(kCelebrities); });
    bindClick(kStylistTab, kTagStylists, [this] { onTab(kStylists); });
    m_underline = find("Panel_caidan/Image_line");
    if (m_underline) m_lineX = m_underline->position().x;
    showTabs();
    // Listening starts before the request below, so that an answer finds its listener in place.
    listenForRows();
    setOwner(DataCenter::getInstance()->m_userId);
    requestPage(rowCount());
}

void MyAttentionListView::onExit() {
    stopListening();
    hideBottomBar();
    ViewBase::onExit();
}

void MyAttentionListView::onTab(int type) {
    // A tap on the tab already chosen keeps the loaded rows.
    if (listType() == type) return;
    setType(type);
    resetList();
    showTabs();
}

void MyAttentionListView::showTabs() {
    const bool celebrities = listType() == kCelebrities;
    if (auto* tab = find<tv::Text>(kCelebrityTab))
        tab->setTextColor(celebrities ? m_selectedColor : m_normalColor);
    if (auto* tab = find<tv::Text>(kStylistTab))
        tab->setTextColor(celebrities ? m_normalColor : m_selectedColor);
    if (!m_underline) return;
    // Measured from the starting x, not the current one, so repeated taps cannot push the line
    // along: with a start of 40 and a width of 100 it sits at 40 or 140.
    const float x = celebrities ? m_lineX : m_lineX + m_underline->contentSize().width;
    m_underline->setPosition(tv::Vec2(x, m_underline->position().y));
}
