#include "business/SheZhifuPassView.h"

#include <string>
#include <vector>

#include "account/PayPasswordRule.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/SubmitRenzhenView.h"
#include "platform/ui/TextField.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"

SheZhifuPassView::SheZhifuPassView(int viewId) : ViewBase(viewId) {}

void SheZhifuPassView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_xiayibu", kTagCommit, [this] { commit(); });
    bindRow(0, "Panel_1");
    bindRow(1, "Panel_1_0");
    listen(ShopHandler::kShopSheziPassRes,
           [this](const ResponseResult& result) { onSetPassBack(result); });
    m_screenKeys.take();
}

void SheZhifuPassView::onExit() {
    m_screenKeys.give();
    ViewBase::onExit();
}

void SheZhifuPassView::onBackKey() { ViewManger::getInstance()->hidePanel(viewId()); }

void SheZhifuPassView::bindRow(int index, const char* rowPanel) {
    std::vector<tv::TextField*> boxes;
    tv::Widget* row = find(std::string(rowPanel) + "/Panel_mima");
    for (int i = 1; i <= PayPasswordBoxes::kBoxCount; ++i)
        boxes.push_back(find<tv::TextField>(row, "Image_" + std::to_string(i) + "/TextField_num"));
    m_rows[index] = std::make_unique<PayPasswordBoxes>(boxes, rootWidget());
}

void SheZhifuPassView::commit() {
    const std::string first = m_rows[0] ? m_rows[0]->text() : "";
    const std::string second = m_rows[1] ? m_rows[1]->text() : "";
    TipsManager* tips = TipsManager::getInstance();
    if (first.empty() && second.empty()) {
        tips->showFloatMsg(kEmptyText);
        return;
    }
    if (first != second) {
        tips->showFloatMsg(kMismatchText);
        return;
    }
    // The rule of every pay password: one that is set here can pay.
    if (!PayPasswordRule::isValid(first)) {
        tips->showFloatMsg(kFormText);
        return;
    }
    DataCenter::getInstance()->m_shenQingDaren.password = first;
    finish();
}

void SheZhifuPassView::onSetPassBack(const ResponseResult& result) {
    if (result.code != 1) {
        TipsManager::getInstance()->showFail(kSetFailText);
        return;
    }
    finish();
}

void SheZhifuPassView::finish() {
    if (auto* wizard = ViewManger::getInstance()->getCurrViewAs<SubmitRenzhenView>())
        wizard->onSetZhifuSuccess();
    ViewManger::getInstance()->hidePanel(viewId());
}
