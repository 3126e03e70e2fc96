#include "social/SocialViews.h"

#include "app/ViewManger.h"
#include "social/ChuanDaView.h"
#include "social/DarenConceptStoreView.h"
#include "social/DarenInfoDetailView.h"
#include "social/DarenListFilter.h"
#include "social/DarenView.h"
#include "social/FansManagerView.h"
#include "social/FenSiView.h"
#include "social/FirstPageView.h"
#include "social/HisAttentionListView.h"
#include "social/MingRenInfoView.h"
#include "social/MyAttentionListView.h"
#include "social/SongHuaListView.h"
#include "social/StarListView.h"

// One line per class; the view-id table says which ids build it.
void registerSocialViews(ViewManger& views) {
    views.registerView<FirstPageView>();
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
    views.registerView<SongHuaListView>();
}
