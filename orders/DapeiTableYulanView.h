#pragma once

#include "app/ViewBase.h"
#include "orders/RequestGate.h"

class SubmitDapeiRes;

// The preview of the outfit requirement (view 48): what the form wrote into DataCenter, and the
// submission that turns it into an order. A free order is done at once; a paid one goes on to
// the order-submitted page.
class DapeiTableYulanView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_dingdanyulan/2_NewUi_dingdanyulan.ExportJson";
    static constexpr const char* kFailText = "网络延时，请检查网络环境";
    static constexpr const char* kFreeOrderText = "下单成功";
    static constexpr int kTagSubmit = 2;
    static constexpr int kShownHidden = 3;

    explicit DapeiTableYulanView(int viewId);

    void onEnter() override;
    void onExit() override;

private:
    void yulanFirstData();
    void submit();
    void onSubmitBack(const SubmitDapeiRes& result);

    RequestGate m_submitting;
};
