/*
 * Registers the view classes of this subsystem with the given view manager and connects the diary
 * upload's answer to the screens it has to close. The screens open each other by view id through
 * the manager, so registration has to come before the first of them is shown.
 */
#include "social/SocialViews.h"

#include "app/ViewManger.h"
#include "protocol/MyOrderImageBackHandler.h"
#include "social/ChuanDaRijiView.h"
#include "social/ChuanDaView.h"
#include "social/ChuanDarijiCreateView.h"
#include "social/ChuanDarijiDarenView.h"
#include "social/ChuanDarijiExploreView.h"
#include "social/ChuanDarijiMingrenView.h"
#include "social/ChuanDarijiShareView.h"
#include "social/ChuanDarijiUserView.h"
#include "social/ChuanDarijiWriteView.h"
#include "social/ChuanDarijitoushuView.h"
#include "social/DarenConceptStoreView.h"
#include "social/DarenInfoDetailView.h"
#include "social/DarenListFilter.h"
#include "social/DarenView.h"
#include "social/FansManagerView.h"
#include "social/FenSiView.h"
#include "social/FirstPageView.h"
#include "social/HisAttentionListView.h"
#include "social/MessageInfoView.h"
#include "social/MessageView.h"
#include "social/MingRenInfoView.h"
#include "social/MyAttentionListView.h"
#include "social/MyYingziView.h"
#include "social/SearchPageView.h"
#include "social/SelectCityView.h"
#include "social/ShadowPayView.h"
#include "social/ShadowProcessView.h"
#include "social/SongHuaListView.h"
#include "social/StarListView.h"
#include "social/YingZiInfoView.h"
#include "social/YingZiSelectView.h"
#include "social/imgTouchoprfunc.h"

// One line per class; the view-id table says which ids build it.
void registerSocialViews(ViewManger& views) {
    views.registerView<FirstPageView>();

    // content: diaries, search, the photo service and messages
    views.registerView<ChuanDaRijiView>();
    views.registerView<ChuanDarijiCreateView>();
    views.registerView<ChuanDarijiWriteView>();
    views.registerView<ChuanDarijiUserView>();
    views.registerView<ChuanDarijiDarenView>();
    views.registerView<ChuanDarijiMingrenView>();
    views.registerView<ChuanDarijiExploreView>();
    views.registerView<ChuanDarijitoushuView>();
    views.registerView<ChuanDarijiShareView>();
    views.registerView<SearchPageView>();
    views.registerView<MyYingziView>();
    // A tapped city is passed on to YingZiSelectView by view id, so the picker has no direct link
    // to that class and relies on both being registered.
    views.registerView<SelectCityView>();
    views.registerView<YingZiSelectView>();
    views.registerView<YingZiInfoView>();
    // The order form opens ShadowPayView by view id once the server has created the order; without
    // the registration that follows, a sent order would have no detail page to lead to.
    views.registerView<ShadowProcessView>();
    views.registerView<ShadowPayView>();
    views.registerView<MessageView>();
    views.registerView<MessageInfoView>();
    // The diary upload's answer closes the new-diary screens.
    MyOrderImageBackHandler::setDiaryPublished([] { mycallfun.hideview(); });

    // people: lists, public pages, follows, fans and flowers
    views.registerView<StarListView>();
    views.registerView<MingRenInfoView>();
    views.registerView<ChuanDaView>();
    views.registerView<DarenView>();
    views.registerView<DarenListFilter>();
    views.registerView<FenSiView>();
    views.registerView<DarenConceptStoreView>();
    views.registerView<DarenInfoDetailView>();
    views.registerView<MyAttentionListView>();
    views.registerView<HisAttentionListView>();
    views.registerView<FansManagerView>();
    // Its rows open ChuanDaRijiView with the giver's id, which is why that diary view must be
    // registered as well.
    views.registerView<SongHuaListView>();
}
