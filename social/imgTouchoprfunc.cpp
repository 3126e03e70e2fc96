/*
 * Sends a finished diary to the server and closes the flow's screens once it is accepted. The call
 * operator takes the picture path and text from the writing panel and the chosen ids from the
 * composer, then shows the waiting tip; hideview removes the tip, leaves the composer and hides
 * the panel.
 */
#include "social/imgTouchoprfunc.h"

#include <string>

#include "app/DataCenter.h"
#include "app/TipsManager.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "platform/ui/Widget.h"
#include "protocol/NetHttp.h"
#include "social/ChuanDarijiCreateView.h"
#include "social/ChuanDarijiWriteView.h"

imgTouchoprfunc mycallfun;

namespace {

std::string joined(const std::vector<int>& ids) {
    std::string text;
    // Ids 3, 7 and 12 become "3,7,12"; the first gets no comma because the text is still empty.
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

}  // namespace

// A copy of the hand-over taken when the panel entered uses its views only while they are
// still the ones on screen.
void imgTouchoprfunc::operator()(tv::Widget*, tv::TouchEventType type) const {
    if (type != tv::TouchEventType::Ended) return;
    ChuanDarijiWriteView* panel = m_writeView == mycallfun.m_writeView ? m_writeView : nullptr;
    ChuanDarijiCreateView* composer =
        m_createView == mycallfun.m_createView ? m_createView : nullptr;
    if (!panel) return;
    // Without a composer the diary is still sent, with no ids.
    const std::string ids = composer ? joined(composer->selectedIds()) : "";
    NetHttp::getInstance()->createchuandariji(DataCenter::getInstance()->m_userId,
                                              panel->pickedPath(), panel->diaryText(), ids);
    TipsManager::getInstance()->showWaiting();
}

void imgTouchoprfunc::hideview() {
    TipsManager::getInstance()->hideWaiting();
    ViewManger* views = ViewManger::getInstance();
    ChuanDarijiCreateView* composer = m_createView;
    // Cleared before going back, so a repeated call does not send the composer back twice.
    m_createView = nullptr;
    if (composer && views->getCurrViewAs<ChuanDarijiCreateView>() == composer)
        composer->onBackKey();
    if (views->getPanel(ViewId::ChuanDarijiWriteView))
        views->hidePanel(ViewId::ChuanDarijiWriteView);
}
