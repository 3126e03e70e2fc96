#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "app/ViewTable.h"
#include "platform/ui/Widget.h"

namespace apptest {

// What the probe views saw, in order ("back 35", "click 1 on 20", ...).
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A view of any id, standing in for the screens of other folders.
class ProbeView : public ViewBase {
public:
    explicit ProbeView(int viewId) : ViewBase(viewId) {}

    void onBackKey() override {
        journal().push_back("back " + std::to_string(viewId()));
        if (m_passBackKey) ViewBase::onBackKey();
    }
    void onKeyReleased(tv::KeyCode) override {
        journal().push_back("key " + std::to_string(viewId()));
    }
    void setPassBackKey(bool pass) { m_passBackKey = pass; }

private:
    bool m_passBackKey = true;
};

// A screen with a layout: it binds its back button under tag 1, as the screens do.
class NavView : public ProbeView {
public:
    static constexpr const char* kLayout = "nav_test/nav_test.ExportJson";

    explicit NavView(int viewId) : ProbeView(viewId) {}

    void onEnter() override {
        ProbeView::onEnter();
        if (!createRootWidget(kLayout)) return;
        if (tv::Widget* back = getWidget("Panel_daohang", "Btn_back")) {
            addTempChild(back, 1);
            back->addTouchEventListener([this](tv::Widget* sender, tv::TouchEventType type) {
                onClickHandler(sender, type);
            });
        }
    }

private:
    void onClickHandler(tv::Widget* sender, tv::TouchEventType type) override {
        if (type != tv::TouchEventType::Ended) return;
        const int tag = getTagTempChild(sender);
        journal().push_back("click " + std::to_string(tag) + " on " + std::to_string(viewId()));
        if (tag == 1) ViewManger::getInstance()->popCurrView();
    }
};

// Registers T for the classes ids build in both editions.
template <class T = ProbeView>
void registerViews(std::initializer_list<int> ids) {
    for (int id : ids) ViewManger::getInstance()->registerStandIn<T>(id);
}

}  // namespace apptest
