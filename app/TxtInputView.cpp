/*
 * Runs a panel for editing one text or number and hands the result to a label or field and to a
 * callback. setComplete stores the request and shows it at once if the layout is bound; otherwise
 * onEnter binds the layout and shows it. The input type picks the panel and the field in use.
 * Finishing delivers the text and closes, while the back key closes without delivering. From
 * entering to leaving, the current screen's own back key is kept off.
 */
#include "app/TxtInputView.h"

#include <string>

#include "app/ApiDelegate.h"
#include "app/GlobalUtils.h"
#include "app/TextFieldCursorRenderer.h"
#include "app/TextFieldEx.h"
#include "app/ViewManger.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace {

constexpr tv::Color3B kTitleColor{255, 255, 255};
// The cursor bar would vanish on the white field box; it takes the text colour instead.
constexpr tv::Color3B kCursorColor{51, 51, 51};

}  // namespace

TxtInputView::TxtInputView(int viewId) : ViewBase(viewId) {}

// Each overload passes null for the other kind of target, so a reused panel forgets its former
// one.
void TxtInputView::setComplete(tv::Text* label, int inputType, const std::string& title,
                               bool maxLengthEnabled, int maxLength, const std::string& initialText,
                               const CompleteCallback& onComplete, const std::string& note) {
    setTarget(label, nullptr, inputType, title, maxLengthEnabled, maxLength, initialText,
              onComplete, note);
}

void TxtInputView::setComplete(tv::TextField* field, int inputType, const std::string& title,
                               bool maxLengthEnabled, int maxLength, const std::string& initialText,
                               const CompleteCallback& onComplete, const std::string& note) {
    setTarget(nullptr, field, inputType, title, maxLengthEnabled, maxLength, initialText,
              onComplete, note);
}

void TxtInputView::setTarget(tv::Text* label, tv::TextField* field, int inputType,
                             const std::string& title, bool maxLengthEnabled, int maxLength,
                             const std::string& initialText, const CompleteCallback& onComplete,
                             const std::string& note) {
    m_targetLabel = label;
    m_targetField = field;
    m_title = title;
    m_maxLengthEnabled = maxLengthEnabled;
    m_maxLength = maxLength;
    m_initialText = initialText;
    m_onComplete = onComplete;
    m_note = note;
    // This comes last because it refreshes the widgets from the values stored above.
    setInputType(inputType);
}

void TxtInputView::setInputType(int inputType) {
    m_inputType = inputType;
    // Before the layout is bound there is nothing to refresh; onEnter does it then.
    if (rootWidget()) updateShow();
}

std::string TxtInputView::getTargetStr() const {
    if (m_targetLabel) return m_targetLabel->getString();
    if (m_targetField) return m_targetField->getString();
    return "";
}

void TxtInputView::setTargetStr(const std::string& text) {
    if (m_targetLabel) m_targetLabel->setString(text);
    if (m_targetField) m_targetField->setString(text);
}

// --- scene

void TxtInputView::onEnter() {
    ViewBase::onEnter();
    // The layout is bound once; entering again keeps the widgets and only fills them anew.
    if (!rootWidget()) bindLayout();
    updateShow();
    muteScreen();
}

void TxtInputView::onExit() {
    unmuteScreen();
    ViewBase::onExit();
}

// A panel opened in our place by the callback is not ours to close.
void TxtInputView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}

void TxtInputView::bindLayout() {
    // Without the layout the widget members are not looked up, and the methods that use them check
    // for null.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // The button takes the same way out as the back key, so nothing is delivered.
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_finsh", kTagFinish, [this] { complete(); });
    m_titleLabel = find<tv::Text>("Panel_daohang/Label_biaoti");
    m_textPanel = find("Panel_kuang");
    m_textField = find<tv::TextField>("Panel_kuang/TextField_kuang");
    m_counterLabel = find<tv::Text>("Panel_kuang/Label_38");
    m_numberPanel = find("Panel_jiage");
    // The layout's field is swapped for a TextFieldEx, whose cursor bar is recoloured below.
    m_numberField =
        replaceTextField(find<tv::TextField>("Panel_jiage/TextField_jiage"), 0, 0, 0.5f);
    m_noteLabel = find<tv::Text>("Panel_jiage/Label_neirong");

    // updateShow fills only the field of the current mode, so both are emptied here first.
    for (tv::TextField* field : {m_textField, static_cast<tv::TextField*>(m_numberField)}) {
        if (!field) continue;
        field->setString("");
        field->setPlaceholder("");
    }
    if (m_textField) {
        m_textField->addEventListener([this](tv::TextField*, tv::TextFieldEventType type) {
            const bool edited = type == tv::TextFieldEventType::InsertText ||
                                type == tv::TextFieldEventType::DeleteBackward;
            // Only insertions and deletions change the length, so other events leave the counter
            // alone.
            if (edited && m_inputType == kInputText) countNumChar();
        });
    }
    if (m_numberField) {
        m_numberField->addEventListener([this](tv::TextField*, tv::TextFieldEventType type) {
            // Asked for on attaching, so the request is repeated each time this field gets the
            // keyboard.
            if (type == tv::TextFieldEventType::AttachWithIme && m_numericKeyboard)
                ApiDelegate::getInstance()->setIMEInputType(kNumericKeyboard);
        });
        TextFieldCursorRenderer* renderer = m_numberField->cursorRenderer();
        if (renderer && renderer->cursor()) renderer->cursor()->setColor(kCursorColor);
    }
}

// Only a back key we took is given back: a screen whose key was already off stays so.
void TxtInputView::muteScreen() {
    ViewBase* screen = ViewManger::getInstance()->getCurrView();
    // Remembered even when its key was off already, since isOwnerGone needs it to tell whether the
    // screen still runs.
    m_screen = screen;
    m_screenMuted = screen && screen->isKeyboardEnabled();
    if (m_screenMuted) screen->setKeyboardEnable(false);
}

void TxtInputView::unmuteScreen() {
    // A screen that no longer runs does not get its key back.
    if (m_screenMuted && m_screen && m_screen->isRunning()) m_screen->setKeyboardEnable(true);
    m_screenMuted = false;
    m_screen.reset();
}

// For any other input type there is no field: both panels are hidden and complete delivers an
// empty text.
tv::TextField* TxtInputView::modeField() const {
    if (m_inputType == kInputText) return m_textField;
    if (m_inputType == kInputNumber) return m_numberField;
    return nullptr;
}

// When no screen was remembered the owner does not count as gone, so the result is still
// delivered.
bool TxtInputView::isOwnerGone() const { return m_screen && !m_screen->isRunning(); }

// --- showing and finishing

void TxtInputView::updateShow() {
    // A given initial text wins; an empty one means starting from what the target shows now.
    const std::string value = m_initialText.empty() ? getTargetStr() : m_initialText;
    if (m_textPanel) m_textPanel->setVisible(m_inputType == kInputText);
    if (m_numberPanel) m_numberPanel->setVisible(m_inputType == kInputNumber);
    if (tv::TextField* field = modeField()) field->setString(value);
    // An empty title leaves the label as it is, and so does an empty note below; a reused panel
    // then keeps the earlier wording.
    if (!m_title.empty() && m_titleLabel) {
        m_titleLabel->setString(m_title);
        m_titleLabel->setTextColor(kTitleColor);
    }
    // Both fields get the limit whatever the mode, so neither keeps one from an earlier request.
    for (tv::TextField* each : {m_textField, static_cast<tv::TextField*>(m_numberField)}) {
        if (!each) continue;
        each->setMaxLength(m_maxLength);
        each->setMaxLengthEnabled(m_maxLengthEnabled);
    }
    if (!m_note.empty() && m_noteLabel) m_noteLabel->setString(m_note);
    countNumChar();
}

void TxtInputView::countNumChar() {
    if (!m_counterLabel || !m_textField) return;
    // Counts characters and not bytes: three typed under a limit of 20 show as "3/20".
    const int length = getUtf8Len(m_textField->getString());
    m_counterLabel->setString(std::to_string(length) + "/" + std::to_string(m_maxLength));
}

void TxtInputView::complete() {
    tv::TextField* field = modeField();
    std::string text = field ? field->getString() : "";
    if (m_inputType == kInputNumber) text = stripLeadingZeros(text);
    // A screen replaced while the panel was open must not hear from it.
    if (!isOwnerGone()) {
        // The target is written before the callback runs, so the callback can already read the new
        // text from it.
        setTargetStr(text);
        if (m_onComplete) {
            // The callback may call setComplete on this panel and so replace m_onComplete; the
            // copy keeps the running function alive.
            const CompleteCallback onComplete = m_onComplete;
            onComplete(text);
        }
    }
    // Closes in either case, also when nothing was delivered.
    onBackKey();
}

// "007" becomes "7"; a text of zeros only, like an empty one, gives an empty text.
std::string TxtInputView::stripLeadingZeros(const std::string& text) {
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string() : text.substr(first);
}
