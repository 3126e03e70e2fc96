/*
 * Runs a form that collects a card holder, a card number and a bank, and stores them in the shared
 * application record. Entering the panel binds the form, keeps one list row as a template and asks
 * the server for the bank names; the answer fills the list with clones of that row. A tapped row
 * copies its name into the bank field, which onNext reads back with the two inputs. Confirming and
 * the save answers both end in checkSuccess, which tells the wizard and closes the panel once
 * m_successCount reaches kSuccessesNeeded.
 */
#include "business/TianJiaBankCardView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/FieldControl.h"
#include "business/SubmitRenzhenView.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"

namespace {

constexpr const char* kRowName = "Label_neirong";
constexpr const char* kRowMark = "Btn_zhuan";

}  // namespace

TianJiaBankCardView::TianJiaBankCardView(int viewId) : ViewBase(viewId) {}

void TianJiaBankCardView::onEnter() {
    ViewBase::onEnter();
    // Without the layout there is nothing to bind, so no listener is registered and no bank list
    // is asked for.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_form = find("Panel_leixing");
    m_bankList = find<tv::ScrollView>("ScrollView_73");
    m_help = find("Panel_main2");
    if (m_form) m_form->setVisible(true);
    if (m_bankList) m_bankList->setVisible(false);
    if (m_help) m_help->setVisible(false);
    bindForm();
    // The template has to be taken before removeAllChildren empties the list; m_rowTemplate then
    // keeps the row alive outside the tree.
    m_rowTemplate = takeTemplate(m_bankList, "Panel_1");
    if (m_rowTemplate) {
        // The mark is hidden on the template, so each clone starts out unselected.
        if (tv::Widget* mark = find(m_rowTemplate.get(), kRowMark)) mark->setVisible(false);
        m_rowTemplate->setName("");
        m_rowTemplate->setTag(0);
    }
    if (m_bankList) m_bankList->removeAllChildren();
    // The listeners are in place before queryBankList is sent, so its answer can't arrive unheard.
    listen(ShopHandler::kShopBankListSuccess,
           [this](const std::vector<std::string>& names) { onGetBankListBack(names); });
    listen(ShopHandler::kShopSumitBankRes,
           [this](const ResponseResult& result) { onSaveBack(result); });
    listen(ShopHandler::kShopSaveBankInfoRes,
           [this](const ResponseResult& result) { onSaveBack(result); });
    m_screenKeys.take();
    NetHttp::getInstance()->queryBankList();
}

void TianJiaBankCardView::onExit() {
    // Gives back what onEnter took, before the base class leaves the screen.
    m_screenKeys.give();
    ViewBase::onExit();
}

void TianJiaBankCardView::onBackKey() { ViewManger::getInstance()->hidePanel(viewId()); }

void TianJiaBankCardView::bindForm() {
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_xiayibu", kTagConfirm, [this] { onNext(); });
    m_holder = FieldControl::withCursor(find<tv::TextField>(m_form, "Panel_shoujihao/TextField_1"));
    m_number = FieldControl::withCursor(find<tv::TextField>(m_form, "Panel_yanzhengma/TextField_1"),
                                        nullptr, InputCtrl::kKeyboardNumeric, kMaxCardDigits);
    bindClick(find(m_form, "Panel_shoujihao/Image_33"), kTagHelp, [this] {
        if (m_help) m_help->setVisible(true);
    });
    bindClick(find(m_form, "Panel_kaleixing"), kTagBankList, [this] {
        if (m_bankList) m_bankList->setVisible(true);
    });
    m_bankField = find<tv::TextField>(m_form, "Panel_kaleixing/TextField_1");
    // Touch is off so that the bank can only come from the list, and the text is cleared so that
    // onNext finds it empty until a row is tapped.
    if (m_bankField) {
        m_bankField->setTouchEnabled(false);
        m_bankField->setString("");
    }
    m_agreement = find<tv::CheckBox>(m_form, "CheckBox_67");
    bindClick(find(m_form, "Label_xieyi"), kTagAgreement, [this] {
        if (m_agreement) m_agreement->setSelected(!m_agreement->isSelected());
    });
    bindClick("Panel_main2/Panel_tanchukuang/Image_2", kTagHelpClose, [this] {
        if (m_help) m_help->setVisible(false);
    });
}

void TianJiaBankCardView::onGetBankListBack(const std::vector<std::string>& names) {
    m_bankNames = names;
    if (!m_bankList || !m_rowTemplate) return;
    m_bankList->removeAllChildren();
    // Rows are placed by hand at kRowStep * i + kListTop: the first at 20, the second at 81, the
    // third at 142.
    for (size_t i = 0; i < names.size(); ++i) {
        tv::Widget* row = m_rowTemplate->clone();
        setText(row, kRowName, names[i]);
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        place.setMargin(tv::Margin(0, kRowStep * static_cast<float>(i) + kListTop, 0, 0));
        row->setLayoutParameter(place);
        // The bank name doubles as the widget's name, which is where onBankClick reads the choice
        // from.
        row->setName(names[i]);
        onTap(row, [this, row] { onBankClick(row); });
        m_bankList->addChild(row);
    }
    const tv::Size own = m_bankList->contentSize();
    const float needed = kRowStep * static_cast<float>(names.size()) + kListTop;
    // The inner height never falls below the visible one: ten banks need 61 * 10 + 20 = 630, while
    // an empty list needs 20 and so keeps its own height if that is larger.
    m_bankList->setInnerContainerSize(tv::Size(own.width, std::max(needed, own.height)));
}

void TianJiaBankCardView::onBankClick(tv::Widget* row) {
    if (m_bankField) m_bankField->setString(row->name());
    if (m_bankList) {
        m_bankList->setVisible(false);
        // Rows are compared by pointer, not by name, so of two banks with the same name only the
        // tapped one is marked.
        for (tv::Node* child : m_bankList->getChildren())
            if (tv::Widget* mark = findOptional(child, kRowMark)) mark->setVisible(child == row);
    }
}

void TianJiaBankCardView::onNext() {
    // An unticked agreement stops here without a message; the checks below each show one.
    if (!m_agreement || !m_agreement->isSelected() || !m_holder || !m_number) return;
    TipsManager* tips = TipsManager::getInstance();
    const std::string holder = m_holder->getString();
    const std::string number = m_number->getString();
    // A missing bank field counts as no bank chosen and ends in the kNoBankText message.
    const std::string bank = m_bankField ? m_bankField->getString() : "";
    if (holder.empty()) {
        tips->showFloatMsg(kNoHolderText);
        return;
    }
    if (!isCardNumber(number)) {
        tips->showFloatMsg(kBadNumberText);
        return;
    }
    if (bank.empty()) {
        tips->showFloatMsg(kNoBankText);
        return;
    }
    // The record is written only after every check has passed, so a refused form leaves the
    // earlier values as they were.
    ShenQingDarenVo& application = DataCenter::getInstance()->m_shenQingDaren;
    application.cardOwner = holder;
    application.bankCard = number;
    application.bankName = bank;
    // Confirming sends nothing to the server, so the count is set to its goal at once instead of
    // waiting for save answers.
    m_successCount = kSuccessesNeeded;
    checkSuccess();
}

// Tests length and digits only, with no check digit: 14 digits fail, 15 and 19 pass, 20 fail. A
// space or a full-width digit fails too, as its bytes lie outside '0' to '9'.
bool TianJiaBankCardView::isCardNumber(const std::string& number) {
    const auto digits = static_cast<int>(number.size());
    return digits >= kMinCardDigits && digits <= kMaxCardDigits &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TianJiaBankCardView::onSaveBack(const ResponseResult& result) {
    // Any code but 1 is a failure; the count stays unchanged and the panel stays open.
    if (result.code != 1) {
        TipsManager::getInstance()->showFail(kSaveFailText);
        return;
    }
    ++m_successCount;
    checkSuccess();
}

void TianJiaBankCardView::checkSuccess() {
    if (m_successCount < kSuccessesNeeded) return;
    // When the current view is not the wizard, nobody is told but the panel still closes. Hiding
    // comes last, so no member is touched after it.
    if (auto* wizard = ViewManger::getInstance()->getCurrViewAs<SubmitRenzhenView>())
        wizard->onBankSuccess();
    ViewManger::getInstance()->hidePanel(viewId());
}
