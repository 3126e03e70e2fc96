#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/InputCtrl.h"
#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class CheckBox;
class ScrollView;
class TextField;
}  // namespace tv
class ResponseResult;

// The bank-card panel of the stylist application (panel 75): card holder, card number, the bank
// from the server's list and the agreement. The card goes into the application record, for the
// wizard to send.
class TianJiaBankCardView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_tianjiayinhangka/2_NewUi_tianjiayinhangka.ExportJson";
    static constexpr const char* kNoHolderText = "持卡人不能为空";
    static constexpr const char* kBadNumberText = "无效的银行卡号";
    static constexpr const char* kNoBankText = "请选择银行类型";
    static constexpr const char* kSaveFailText = "数据保存失败";
    static constexpr int kMaxCardDigits = 19;
    static constexpr int kMinCardDigits = 15;
    static constexpr float kRowStep = 61;
    static constexpr float kListTop = 20;
    static constexpr int kSuccessesNeeded = 2;
    enum Tag {
        kTagConfirm = 2,
        kTagHelp,
        kTagBankList,
        kTagAgreement,
        kTagHelpClose,
    };

    explicit TianJiaBankCardView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    void onNext();
    const std::vector<std::string>& bankNames() const { return m_bankNames; }
    tv::ScrollView* bankList() const { return m_bankList; }

    // A card number as the form accepts it: 15 to 19 decimal digits.
    static bool isCardNumber(const std::string& number);

private:
    void bindForm();
    void onGetBankListBack(const std::vector<std::string>& names);
    void onBankClick(tv::Widget* row);
    void onSaveBack(const ResponseResult& result);
    void checkSuccess();

    tv::Widget* m_form = nullptr;
    tv::ScrollView* m_bankList = nullptr;
    tv::Widget* m_help = nullptr;
    std::unique_ptr<InputCtrl> m_holder;
    std::unique_ptr<InputCtrl> m_number;
    tv::TextField* m_bankField = nullptr;
    tv::CheckBox* m_agreement = nullptr;
    std::vector<std::string> m_bankNames;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    int m_successCount = 0;
    ScreenKeysOff m_screenKeys;
};
