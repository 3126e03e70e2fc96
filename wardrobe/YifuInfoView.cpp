/*
 * Asks the server for one garment when the panel is entered and fills the widgets when the answer
 * event arrives. The constructor builds the layout and subscribes, onEnter sends the query with
 * the id carried in the view's value, and onYifuDataBack writes the answer out. The screen below
 * loses its keyboard on entry and gets it back through onBackKey.
 */
#include "wardrobe/YifuInfoView.h"

#include <string>

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "protocol/ClothInfoHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/YifuInfoRes.h"

namespace {

// Pairs a label's path with a pointer to a string member, so one loop fills the text rows and a
// new row needs just an entry in kTags.
struct Tag {
    const char* label;
    std::string YifuInfoRes::*value;
};

constexpr Tag kTags[] = {
    {"Panel_leibie/Label_lei", &YifuInfoRes::type},
    {"Panel_kuanshi/Label_lei", &YifuInfoRes::style},
    {"Panel_jijie/Label_jiage1", &YifuInfoRes::season},
    {"Panel_yangshi/Label_lei", &YifuInfoRes::pattern},
    {"Panel_jiagequjian/Label_lei", &YifuInfoRes::priceInterval},
};

}  // namespace

// Built with its layout, so the answer it listens for finds the widgets even before it enters.
YifuInfoView::YifuInfoView(int viewId) : ViewBase(viewId) {
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    onTap(find(kBackButton), [this] { onBackKey(); });
    setText("Panel_daohang/Label_biaoti", kTitle);
    listen(ClothInfoHandler::kYifuDataBack,
           [this](const YifuInfoRes& garment) { onYifuDataBack(garment); });
}

YifuInfoView::~YifuInfoView() = default;

void YifuInfoView::onEnter() {
    ViewBase::onEnter();
    setScreenBelowKeyboard(false);
    NetHttp::getInstance()->queryClothInfo(value().asInt());
}

void YifuInfoView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void YifuInfoView::onBackKey() {
    ViewManger::getInstance()->hidePanel(viewId());
    setScreenBelowKeyboard(true);
}

void YifuInfoView::setScreenBelowKeyboard(bool enable) {
    if (ViewBase* screen = ViewManger::getInstance()->getCurrView())
        screen->setKeyboardEnable(enable);
}

void YifuInfoView::onYifuDataBack(const YifuInfoRes& garment) {
    // Stars count from 1: a loveDegree of 3 lights the first three and greys two, while 0 lights
    // none.
    for (int n = 1; n <= kStars; ++n) {
        setPicture(rootWidget(), "Panel_xiaichengdu/Image_" + std::to_string(n) + "_0",
                   n <= garment.loveDegree ? kStarOn : kStarOff);
    }
    loadImage("Image_tu", garment.imageUrl);
    for (const Tag& tag : kTags) setText(tag.label, garment.*tag.value);
}
