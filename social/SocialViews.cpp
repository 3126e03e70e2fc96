#include "social/SocialViews.h"

#include "app/ViewManger.h"
#include "social/FirstPageView.h"

// One line per class; the view-id table says which ids build it.
void registerSocialViews(ViewManger& views) { views.registerView<FirstPageView>(); }
