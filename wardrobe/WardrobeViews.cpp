#include "wardrobe/WardrobeViews.h"

#include "app/ViewManger.h"
#include "wardrobe/BodyShowView.h"
#include "wardrobe/HeadClipView.h"
#include "wardrobe/HeadShowView.h"
#include "wardrobe/MyEVersion.h"
#include "wardrobe/ShiyijiangView.h"
#include "wardrobe/WanZhuangShiyiJiangView.h"
#include "wardrobe/YifuInfoView.h"

// One line per class (views.registerView<SomeView>()); the view-id table says which ids build it.
void registerWardrobeViews(ViewManger& views) {
    // virtual model
    views.registerView<BodyShowView>();
    views.registerView<HeadClipView>();
    views.registerView<HeadShowView>();
    views.registerView<MyEVersion>();
    views.registerView<ShiyijiangView>();
    views.registerView<WanZhuangShiyiJiangView>();
    views.registerView<YifuInfoView>();
}
