/*
 * Runs a form whose repeated part is edited in a panel shown on top of it. bindForm() and
 * bindEditor() look up the widgets, and a tap on an experience row opens the editor for that slot.
 * onExpCompete() copies the editor's text into m_experiences and, if it is complete, closes the
 * editor and updates the row. commit() checks the fields, the ID number and the experiences in
 * turn, then sends them together. m_editedSlot links the shared editor to the slot it is filling.
 */
#include "business/ShenQingMinrenView.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TextFieldEx.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/ResidentId.h"
#include "business/ShortText.h"
#include "platform/ui/TextField.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"

namespace {

// Indexed by the Field enum: an entry in the wrong place would send its text as another field.
constexpr const char* kFieldPanels[ShenQingMinrenView::kFields] = {
    "Panel_xingming", "Panel_yiming",    "Panel_shenfenzheng",
    "Panel_leixing",  "Panel_shoujihao", "Panel_zhanghao"};
constexpr const char* kEditor = "Panel_guowangjingli";

TipsManager* tips() { return TipsManager::getInstance(); }

tv::TextField* withCursor(tv::TextField* field) { return replaceTextField(field, 0, 0, 0.5f); }

// A field that asks the host for the numeric keyboard whenever it takes the keyboard.
void useNumericKeyboard(tv::TextField* field, int maxLength) {
    if (!field) return;
    field->setMaxLengthEnabled(true);
    field->setMaxLength(maxLength);
    field->addEventListener([](tv::TextField*, tv::TextFieldEventType type) {
        if (type == tv::TextFieldEventType::AttachWithIme)
            ApiDelegate::getInstance()->setIMEInputType(InputCtrl::kKeyboardNumeric);
    });
}

}  // namespace

ShenQingMinrenView::ShenQingMinrenView(int viewId) : ViewBase(viewId) {}

void ShenQingMinrenView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindForm();
    bindEditor();
    // The editor and its finish label start hidden, so isEditorShown() is false and the back key
    // leaves the form.
    setExpVisible(false);
    listen(ShopHandler::kMingRenShenqingRes,
           [this](const ResponseResult& result) { onSubmitBack(result); });
}

void ShenQingMinrenView::bindForm() {
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Button_tijiao", kTagCommit, [this] { commit(); });
    for (int i = 0; i < kFields; ++i) {
        m_fields[i] =
            withCursor(find<tv::TextField>(std::string(kFieldPanels[i]) + "/TextField_xuanxiang"));
    }
    useNumericKeyboard(m_fields[kMobile], kMobileLength);
    for (int slot = 0; slot < kExperiences; ++slot) {
        tv::Widget* row = find("Panel_" + std::to_string(slot + 1));
        m_rows[slot] = row;
        // With touch off, the summary can't be typed into directly; its text changes only through
        // the editor.
        if (auto* summary = withCursor(find<tv::TextField>(row, "TextField_xuanxiang")))
            summary->setTouchEnabled(false);
        onTap(row, [this, slot] { openEditor(slot); });
    }
}

void ShenQingMinrenView::bindEditor() {
    m_editor = find(kEditor);
    // The finish label isn't looked up inside the editor panel, so setExpVisible() has to switch
    // both.
    m_finish = bindClick("Panel_daohang/Label_finish", kTagFinish, [this] { onExpCompete(); });
    m_referee = withCursor(find<tv::TextField>(m_editor, "Panel_zhengmingren/TextField_mima"));
    m_contact = withCursor(find<tv::TextField>(m_editor, "Panel_lianxifangshi/TextField_mima"));
    useNumericKeyboard(m_contact, kMobileLength);
    m_content = find<tv::TextField>(m_editor, "Panel_kuang/TextField_kuang");
}

// --- the experience editor

void ShenQingMinrenView::openEditor(int slot) {
    setExpVisible(true);
    setExpData(slot);
}

bool ShenQingMinrenView::isEditorShown() const { return m_editor && m_editor->isVisible(); }

void ShenQingMinrenView::setExpVisible(bool visible) {
    if (m_editor) m_editor->setVisible(visible);
    if (m_finish) m_finish->setVisible(visible);
}

// One set of editor fields serves every slot, so all three are overwritten even when the slot is
// empty; otherwise the text of the slot edited before would show.
void ShenQingMinrenView::setExpData(int slot) {
    m_editedSlot = slot;
    const MingRenExp* held = experience(slot);
    tv::TextField* fields[] = {m_referee, m_contact, m_content};
    const std::string texts[] = {held ? held->zhengmingren : "", held ? held->mobile : "",
                                 held ? held->content : ""};
    for (int i = 0; i < 3; ++i) {
        if (!fields[i]) continue;
        fields[i]->setString(texts[i]);
        if (!held) fields[i]->setPlaceholder("");
    }
}

// Null for a slot out of range as well as for one never filled in; the entry stays owned by
// m_experiences.
const MingRenExp* ShenQingMinrenView::experience(int slot) const {
    if (slot < 0 || slot >= kExperiences) return nullptr;
    return m_experiences[static_cast<size_t>(slot)].get();
}

void ShenQingMinrenView::onExpCompete() {
    if (m_editedSlot < 0 || m_editedSlot >= kExperiences) return;
    std::unique_ptr<MingRenExp>& held = m_experiences[static_cast<size_t>(m_editedSlot)];
    if (!held) held = std::make_unique<MingRenExp>();
    // The entry takes the text before the check, so an incomplete one stays in its slot and the
    // editor shows it again. experienceText() leaves it out by testing isOk() itself.
    held->zhengmingren = m_referee ? m_referee->getString() : "";
    held->mobile = m_contact ? m_contact->getString() : "";
    held->content = m_content ? m_content->getString() : "";
    if (!held->isOk()) {
        // isOk() only says yes or no, so the contact's length decides which message fits: too
        // short blames the contact, anything else counts as incomplete.
        const bool badContact = getUtf8Len(held->mobile) < MingRenExp::kMinContactLength;
        tips()->showMessageBox(badContact ? kBadContactText : kIncompleteText, kMessageSeconds);
        return;
    }
    setExpVisible(false);
    showSummary(m_editedSlot, *held);
}

void ShenQingMinrenView::showSummary(int slot, const MingRenExp& experience) {
    tv::Widget* row = m_rows[static_cast<size_t>(slot)];
    if (auto* summary = find<tv::TextField>(row, "TextField_xuanxiang"))
        summary->setString(summaryOf(experience.content));
    if (tv::Widget* hint = find(row, "Label_1")) hint->setVisible(false);
}

std::string ShenQingMinrenView::summaryOf(const std::string& text) {
    return ShortText::cut(text, kSummaryLength);
}

void ShenQingMinrenView::onBackKey() {
    // The first press only closes the editor. What was typed since the last finish isn't stored,
    // and opening a slot loads the held text again.
    if (isEditorShown()) {
        setExpVisible(false);
        return;
    }
    ViewBase::onBackKey();
}

// --- submitting

std::string ShenQingMinrenView::fieldText(Field field) const {
    const tv::TextField* text = m_fields[field];
    return text ? text->getString() : "";
}

std::string ShenQingMinrenView::experienceText() const {
    std::string objects;
    for (const auto& held : m_experiences) {
        if (!held || !held->isOk()) continue;
        if (!objects.empty()) objects += ",";
        objects += held->toJson();
    }
    return "[" + objects + "]";
}

void ShenQingMinrenView::commit() {
    for (int i = 0; i < kFields; ++i) {
        if (fieldText(static_cast<Field>(i)).empty()) {
            tips()->showMessageBox(kEmptyFieldText, kMessageSeconds);
            return;
        }
    }
    // isValid() normalises for itself but returns only a yes or no; this copy is what gets sent,
    // so a typed final "x" goes out as "X".
    const std::string identity = ResidentId::normalised(fieldText(kIdentity));
    if (!ResidentId::isValid(identity)) {
        tips()->showMessageBox(kBadIdText, kMessageSeconds);
        return;
    }
    const std::string experiences = experienceText();
    // experienceText() gives exactly "[]" when no slot holds a complete entry.
    if (experiences == "[]") {
        tips()->showMessageBox(kNoExperienceText, kMessageSeconds);
        return;
    }
    NetHttp::getInstance()->submitMingRenshenqing(
        DataCenter::getInstance()->m_userId, fieldText(kName), fieldText(kNickName), identity,
        fieldText(kType), fieldText(kMobile), fieldText(kPublicAccount), experiences);
}

void ShenQingMinrenView::onSubmitBack(const ResponseResult& result) {
    if (result.code != 1) {
        tips()->showFail(kRefusedText);
        return;
    }
    tips()->showMessageBox(kAcceptedText, kMessageSeconds);
    onBackKey();
}
