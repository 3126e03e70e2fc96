/*
 * Offers ready phrases in a panel above the current screen and hands the tapped one to its opener.
 * The opener names the receiver with setComplete and fills the list with initScroll, which needs
 * the list and row template that onEnter prepares. A tap writes the phrase into the field, runs
 * the callback and closes the panel. Meanwhile the screen below has its key handling switched off.
 */
#include "orders/JuJueListView.h"

#include <utility>

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "orders/QuickReplyPhrases.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

// m_shownSet points to a set from the start, so its users need no null check.
JuJueListView::JuJueListView(int viewId)
    : ViewBase(viewId), m_shownSet(&QuickReplyPhrases::set(-1)) {}

JuJueListView::~JuJueListView() = default;

void JuJueListView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    if (auto* title = findOptional<tv::Text>(rootWidget(), "Panel_daohang/Label_biaoti"))
        title->setString(kTitle);
    m_list = find<tv::ScrollView>("ScrollView_center");
    // Taken before the list is emptied, as the template is inside it.
    m_rowTemplate = takeTemplate(m_list, "Panel_1/Panel_liyou1");
    if (m_list) m_list->removeAllChildren();
    muteScreen();
}

void JuJueListView::onExit() {
    unmuteScreen();
    ViewBase::onExit();
}

// A panel opened in our place by the callback is not ours to close.
void JuJueListView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}

void JuJueListView::initScroll(short set) {
    m_shownSet = &QuickReplyPhrases::set(set);
    if (!m_list || !m_rowTemplate) return;
    // Emptied first, so a repeated call replaces the rows; the height below counts the children.
    m_list->removeAllChildren();
    for (size_t i = 0; i < m_shownSet->size(); ++i) addRow(i, (*m_shownSet)[i]);
    const tv::Size view = m_list->contentSize();
    const float height = static_cast<float>(m_list->getChildrenCount()) * kRowPitch;
    m_list->setInnerContainerSize(height > view.height ? tv::Size(view.width, height) : view);
}

// Either argument may be empty; onRowTap checks both. The field is not owned.
void JuJueListView::setComplete(tv::TextField* field, ChosenCallback onChosen) {
    m_target = field;
    m_onChosen = std::move(onChosen);
}

void JuJueListView::addRow(size_t index, const std::string& phrase) {
    tv::Widget* row = m_rowTemplate->clone();
    setText(row, "Label_neirong", phrase);
    row->setTag(static_cast<int>(index));
    onTap(row, [this, index] { onRowTap(index); });
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    place.setMargin(tv::Margin(0, static_cast<float>(index) * kRowPitch, 0, 0));
    row->setLayoutParameter(place);
    m_list->addChild(row);
}

void JuJueListView::onRowTap(size_t index) {
    if (index >= m_shownSet->size()) return;
    // Copied: the callback may close the panel and free the list it came from.
    const std::string phrase = (*m_shownSet)[index];
    // If the screen that was current at opening no longer runs, its field and callback are left
    // alone and the tap only closes the panel.
    const bool callerHere = !m_screen || m_screen->isRunning();
    if (callerHere) {
        if (m_target) m_target->setString(phrase);
        if (m_onChosen) {
            // Runs from a copy, so a callback that calls setComplete does not replace the function
            // being executed.
            const ChosenCallback onChosen = m_onChosen;
            onChosen(phrase);
        }
    }
    onBackKey();
}

void JuJueListView::muteScreen() {
    ViewBase* screen = ViewManger::getInstance()->getCurrView();
    m_screen = screen;
    // Remembers whether the keys were on, so that unmuteScreen does not enable them on a screen
    // that had them off.
    m_screenMuted = screen && screen->isKeyboardEnabled();
    if (m_screenMuted) screen->setKeyboardEnable(false);
}

void JuJueListView::unmuteScreen() {
    // A screen that has stopped running is not touched; clearing the flag afterwards makes a
    // second call harmless.
    if (m_screenMuted && m_screen && m_screen->isRunning()) m_screen->setKeyboardEnable(true);
    m_screenMuted = false;
    m_screen.reset();
}
