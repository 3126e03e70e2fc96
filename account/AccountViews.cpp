#include "account/AccountViews.h"

#include "account/PayMethodView.h"
#include "account/PayZelvorResView.h"
#include "account/PayZelvorView.h"
#include "account/QuerenZhifuView.h"
#include "account/ZelvorAccountPayView.h"
#include "app/ViewManger.h"

// One line per class; the view-id table says which ids build it.
void registerAccountViews(ViewManger& views) {
    views.registerView<PayMethodView>();
    views.registerView<PayZelvorView>();
    views.registerView<PayZelvorResView>();
    views.registerView<ZelvorAccountPayView>();
    views.registerView<QuerenZhifuView>();
}
