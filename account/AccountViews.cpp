/*
 * Ties the account screens to a view manager, so that asking for one of their ids can build the
 * matching class. It works on the manager passed in, while the screens themselves fetch the shared
 * instance. A new account screen needs both its include and its registration here.
 */
#include "account/AccountViews.h"

#include "account/AboutYiJiangView.h"
#include "account/AboutZelvorInfo.h"
#include "account/AccountItemInfoView.h"
#include "account/ChongZiView.h"
#include "account/DarenAccountView.h"
#include "account/ForgetView.h"
#include "account/LoginMingrenView.h"
#include "account/LoginView.h"
#include "account/MyAdviceInfo.h"
#include "account/MyHeadPicture.h"
#include "account/MyInfoEditView.h"
#include "account/MyInfoView.h"
#include "account/MyTousuInfo.h"
#include "account/MyZvView.h"
#include "account/PayMethodView.h"
#include "account/PayZelvorResView.h"
#include "account/PayZelvorView.h"
#include "account/QuerenZhifuView.h"
#include "account/SheziLoginPwdView.h"
#include "account/SheziPayPwdView.h"
#include "account/SheziPayPwdView1.h"
#include "account/SheziPrivateView.h"
#include "account/SheziView.h"
#include "account/TiXianView.h"
#include "account/UserAccountView.h"
#include "account/ZelvorAccountPayView.h"
#include "account/ZhuCeView.h"
#include "account/ZhuceXieyiView.h"
#include "app/ViewManger.h"

// One line per class; the view-id table says which ids build it. The answers that carry the
// user's head picture write it where the my page reads it.
void registerAccountViews(ViewManger& views) {
    // The one step that registers no screen; it sits here so that it runs along with the
    // registration and does not wait for a page to be opened.
    MyHeadPicture::install();
    views.registerView<PayMethodView>();
    views.registerView<PayZelvorView>();
    views.registerView<PayZelvorResView>();
    // AccountPayment shows this one as a panel and casts the result to this class, so its id must
    // keep building it; otherwise the cast gives null and the caller is told false.
    views.registerView<ZelvorAccountPayView>();
    views.registerView<QuerenZhifuView>();
    views.registerView<ChongZiView>();
    views.registerView<TiXianView>();
    views.registerView<UserAccountView>();
    views.registerView<DarenAccountView>();
    // Expects the values packed by AccountRecordOpener; opened without them it shows blank labels.
    views.registerView<AccountItemInfoView>();
    views.registerView<MyZvView>();
    views.registerView<SheziView>();
    views.registerView<SheziPrivateView>();
    views.registerView<AboutYiJiangView>();
    views.registerView<MyAdviceInfo>();
    views.registerView<MyTousuInfo>();
    views.registerView<AboutZelvorInfo>();
    views.registerView<LoginView>();
    views.registerView<LoginMingrenView>();
    views.registerView<ZhuCeView>();
    views.registerView<ZhuceXieyiView>();
    views.registerView<ForgetView>();
    views.registerView<SheziLoginPwdView>();
    views.registerView<SheziPayPwdView>();
    views.registerView<SheziPayPwdView1>();
    views.registerView<MyInfoView>();
    views.registerView<MyInfoEditView>();
}
