/*
 * Shows the requirement from DataCenter as a summary and sends it in on a tap. The answer does not
 * return to submit but arrives as an event in onSubmitBack, which reopens the gate and then either
 * reports a failure, ends a free order here or passes order id and amount to the next page.
 */
#include "orders/DapeiTableYulanView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "protocol/DapeiYaoQiu.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/SubmitDapeiRes.h"

DapeiTableYulanView::DapeiTableYulanView(int viewId) : ViewBase(viewId) {}

void DapeiTableYulanView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Panel_tijiao/Label_quan", kTagSubmit, [this] { submit(); });
    listen(DinDanHandler::kSubmitDapeiResult,
           [this](const SubmitDapeiRes& result) { onSubmitBack(result); });
    yulanFirstData();
}

void DapeiTableYulanView::onExit() {
    // The listener captures this, so it has to go before the view is left; a late answer would
    // otherwise still reach it.
    stopListening();
    ViewBase::onExit();
}

void DapeiTableYulanView::yulanFirstData() {
    const DapeiYaoQiu* asked = DataCenter::getInstance()->getDapeiYaoqiu();
    // Without a requirement the page keeps whatever the layout contains.
    if (!asked) return;
    setText("ScrollView_mian/Label_shijian", asked->userName);
    // Go by these calls and not by the panel names when changing a field: Panel_fengge, for
    // instance, takes the temperature and Panel_tianqi the seasons.
    setText("ScrollView_mian/Panel_tianqi/Label_xuanxiang", asked->seasonNames);
    setText("ScrollView_mian/Panel_jijie/Label_xuanxiang", asked->occasionName);
    setText("ScrollView_mian/Panel_shijian/Label_xuanxiang", asked->styleName);
    setText("ScrollView_mian/Panel_changhe/Label_xuanxiang", asked->weatherName);
    setText("ScrollView_mian/Panel_fengge/Label_xuanxiang", asked->temperature + "℃");
    setText("ScrollView_mian/Panel_shenfen/Label_xuanxiang", asked->identityName);
    setText("ScrollView_mian/Panel_beizhu/Label_xuanxiang", asked->demand);
    // Widgets count from 1, the vector from 0. With two hidden garments, k = 1 and 2 load
    // hideImages[0] and [1], and Image_3 is hidden since 2 >= 3 fails. A fourth garment gets no
    // picture.
    for (int k = 1; k <= kShownHidden; ++k) {
        auto* picture = find<tv::ImageView>(
            "ScrollView_mian/Panel_yincangfushi/Panel_fushi/Image_" + std::to_string(k));
        if (!picture) continue;
        const bool shown = asked->hideImages.size() >= static_cast<size_t>(k);
        picture->setVisible(shown);
        if (shown) ViewBase::loadImage(picture, asked->hideImages[k - 1]);
    }
    // Only one garment can be preferred, so the second slot of the layout stays hidden.
    if (tv::Widget* second = find("ScrollView_mian/Panel_youxuanfushi/Panel_fushi/Image_2"))
        second->setVisible(false);
    if (auto* preferred =
            find<tv::ImageView>("ScrollView_mian/Panel_youxuanfushi/Panel_fushi/Image_1")) {
        preferred->setVisible(!asked->priorImages.empty());
        if (!asked->priorImages.empty()) ViewBase::loadImage(preferred, asked->priorImages.front());
    }
}

// A chain that failed on the way brings no answer; the gate lets a later tap start it anew.
void DapeiTableYulanView::submit() {
    if (!m_submitting.tryPass()) return;
    NetHttp::getInstance()->queryDapeiTable();
}

void DapeiTableYulanView::onSubmitBack(const SubmitDapeiRes& result) {
    // Comes before the branches, so that a failed submission can be tried again.
    m_submitting.reopen();
    if (result.code != 1) {
        TipsManager::getInstance()->showFloatMsg(kFailText);
        return;
    }
    ViewManger* views = ViewManger::getInstance();
    if (result.amount <= 0) {
        TipsManager::getInstance()->showMessageBox(kFreeOrderText, 1.0f);
        // Both entries must go before onBackKey, so that going back passes over the form and this
        // preview.
        views->removeFromHistory(ViewId::DapeiTableView);
        views->removeFromHistory(ViewId::DapeiTableYulanView);
        onBackKey();
        return;
    }
    // The order of the values matters: the next page reads the id at index 0 and the amount at
    // index 1.
    views->showView(ViewId::DingdanSubmitOkView,
                    tv::ValueVector{tv::Value(result.orderId), tv::Value(result.amount)});
}
