/*
 * Tells the view manager about the wardrobe's view classes, one registration per class.
 * Registration builds no screen here; it has to be done before a screen is asked for by its id, as
 * YiGuiView does with showView and showPanel. A new wardrobe screen needs its own line in this
 * function.
 */
#include "wardrobe/WardrobeViews.h"

#include "app/ViewManger.h"
#include "wardrobe/BodyShowView.h"
#include "wardrobe/ClipView.h"
#include "wardrobe/DaBiaoQianView.h"
#include "wardrobe/EditYifuImgResView.h"
#include "wardrobe/FangdaYiFuView.h"
#include "wardrobe/HeadClipView.h"
#include "wardrobe/HeadShowView.h"
#include "wardrobe/MyEVersion.h"
#include "wardrobe/PiLiangEditImgView.h"
#include "wardrobe/PreviewClipView.h"
#include "wardrobe/ShiyijiangView.h"
#include "wardrobe/TaDeYiGuiView.h"
#include "wardrobe/UploadPhotoDescView.h"
#include "wardrobe/UploadYiFuView.h"
#include "wardrobe/UploadYifuResView.h"
#include "wardrobe/UploadYifuSuccessView.h"
#include "wardrobe/WanZhuangShiyiJiangView.h"
#include "wardrobe/YiGuiLevelView.h"
#include "wardrobe/YiGuiView.h"
#include "wardrobe/YifuInfoView.h"
#include "wardrobe/ZhuangsiYiGuiView.h"

// One line per class (views.registerView<SomeView>()); the view-id table says which ids build it.
void registerWardrobeViews(ViewManger& views) {
    // the wardrobe, adding clothes, cut-out, tags, decoration and other users' wardrobes
    views.registerView<YiGuiView>();
    views.registerView<TaDeYiGuiView>();
    views.registerView<YiGuiLevelView>();
    // YiGuiView opens this one with showPanel, passing the picture's address as the value.
    views.registerView<FangdaYiFuView>();
    // Receives the path of the new photo as its value.
    views.registerView<UploadYifuResView>();
    views.registerView<UploadYifuSuccessView>();
    views.registerView<UploadYiFuView>();
    views.registerView<UploadPhotoDescView>();
    // YiGuiView opens this without a value and puts the picture path in DataCenter's m_photoPath
    // first.
    views.registerView<ClipView>();
    views.registerView<PreviewClipView>();
    views.registerView<EditYifuImgResView>();
    // Receives the cached picture's path as its value.
    views.registerView<DaBiaoQianView>();
    // Opened with the first entry of the batch cut-out answer.
    views.registerView<PiLiangEditImgView>();
    views.registerView<ZhuangsiYiGuiView>();
    // virtual model
    views.registerView<BodyShowView>();
    views.registerView<HeadClipView>();
    views.registerView<HeadShowView>();
    views.registerView<MyEVersion>();
    views.registerView<ShiyijiangView>();
    views.registerView<WanZhuangShiyiJiangView>();
    views.registerView<YifuInfoView>();
}
