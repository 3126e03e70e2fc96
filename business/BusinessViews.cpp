/*
 * Passes the view classes of this subsystem to the view manager as template arguments. The class
 * headers are included here and not in the header, so a caller needs only the forward declaration
 * of ViewManger.
 */
#include "business/BusinessViews.h"

#include "app/ViewManger.h"
#include "business/DarenShopGMView.h"
#include "business/DianpuziliaoView.h"
#include "business/KaiSheDianPuView.h"
#include "business/MingrenInfoManagerView.h"
#include "business/MingrenMyZvView.h"
#include "business/MingrenSubAccountView.h"
#include "business/PingLunGMView.h"
#include "business/SheZhifuPassView.h"
#include "business/ShenQingMinrenView.h"
#include "business/SubAccountGMView.h"
#include "business/SubAccountInfoView.h"
#include "business/SubAccountRuKouView.h"
#include "business/SubAccountTableView.h"
#include "business/SubmitRenzhenView.h"
#include "business/TianJiaBankCardView.h"
#include "business/WoshiMingRenView.h"

// One line per class; the view-id table says which ids build it.
void registerBusinessViews(ViewManger& views) {
    // The calls must come before one of these screens is opened by id. DarenShopGMView, for one,
    // reaches SubAccountGMView and DianpuziliaoView only through their view ids, so a class
    // missing from this list would compile but could not be found.
    views.registerView<KaiSheDianPuView>();
    views.registerView<DarenShopGMView>();
    views.registerView<WoshiMingRenView>();
    views.registerView<MingrenMyZvView>();
    views.registerView<SubmitRenzhenView>();
    views.registerView<SheZhifuPassView>();
    views.registerView<TianJiaBankCardView>();
    views.registerView<ShenQingMinrenView>();
    views.registerView<DianpuziliaoView>();
    views.registerView<PingLunGMView>();
    views.registerView<SubAccountGMView>();
    views.registerView<SubAccountRuKouView>();
    views.registerView<SubAccountTableView>();
    views.registerView<MingrenSubAccountView>();
    views.registerView<SubAccountInfoView>();
    views.registerView<MingrenInfoManagerView>();
}
