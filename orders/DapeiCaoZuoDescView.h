#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "orders/RequestGate.h"

class InputCtrl;

// Gift words and submission of a composed outfit (view 94), opened with [order id, chosen
// garment ids]: the requirement once more, the chosen garments, and gift words picked from the
// quick replies or typed. Success and back both return past the composition to the order desk.
class DapeiCaoZuoDescView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_chuandacaozuo2/2_NewUi_chuandacaozuo2.ExportJson";
    static constexpr const char* kPlaceholder = "请输入赠言（50字以内）";

    explicit DapeiCaoZuoDescView(int viewId);
    ~DapeiCaoZuoDescView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    std::string orderId() const;
    std::string garmentIds() const;

private:
    void showRequirement();
    void submit();

    std::unique_ptr<InputCtrl> m_giftInput;
    RequestGate m_submitting;
};
