#include "social/SocialViews.h"

#include "app/ViewManger.h"
#include "social/FirstPageView.h"
#include "social/MessageInfoView.h"
#include "social/MessageView.h"
#include "social/MyYingziView.h"
#include "social/SearchPageView.h"
#include "social/SelectCityView.h"
#include "social/ShadowPayView.h"
#include "social/ShadowProcessView.h"
#include "social/YingZiInfoView.h"
#include "social/YingZiSelectView.h"

// One line per class; the view-id table says which ids build it.
void registerSocialViews(ViewManger& views) {
    views.registerView<FirstPageView>();

    // content: diaries, search, the photo service and messages
    views.registerView<SearchPageView>();
    views.registerView<MyYingziView>();
    views.registerView<SelectCityView>();
    views.registerView<YingZiSelectView>();
    views.registerView<YingZiInfoView>();
    views.registerView<ShadowProcessView>();
    views.registerView<ShadowPayView>();
    views.registerView<MessageView>();
    views.registerView<MessageInfoView>();
}
