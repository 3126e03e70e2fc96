#include "account/AccountViews.h"

#include "account/AccountItemInfoView.h"
#include "account/ChongZiView.h"
#include "account/DarenAccountView.h"
#include "account/PayMethodView.h"
#include "account/PayZelvorResView.h"
#include "account/PayZelvorView.h"
#include "account/QuerenZhifuView.h"
#include "account/TiXianView.h"
#include "account/UserAccountView.h"
#include "account/ZelvorAccountPayView.h"
#include "app/ViewManger.h"

// One line per class; the view-id table says which ids build it.
void registerAccountViews(ViewManger& views) {
    views.registerView<PayMethodView>();
    views.registerView<PayZelvorView>();
    views.registerView<PayZelvorResView>();
    views.registerView<ZelvorAccountPayView>();
    views.registerView<QuerenZhifuView>();
    views.registerView<ChongZiView>();
    views.registerView<TiXianView>();
    views.registerView<UserAccountView>();
    views.registerView<DarenAccountView>();
    views.registerView<AccountItemInfoView>();
}
