/*
 * Makes the order screens known to the view manager, which can then build them. Each call passes
 * its class only as a template argument, so the full class definition has to be included above. A
 * new screen needs its include and its line here.
 */
#include "orders/OrdersViews.h"

#include "app/ViewManger.h"
#include "orders/DapeiCaoZuoDescView.h"
#include "orders/DapeiCaoZuoView.h"
#include "orders/DapeiTableView.h"
#include "orders/DapeiTableYulanView.h"
#include "orders/DarenOrderInfoView.h"
#include "orders/DingdanSubmitOkView.h"
#include "orders/JuJueListView.h"
#include "orders/MingrenOrderGMView.h"
#include "orders/MyOrderCommentView.h"
#include "orders/MyOrderImageBackView.h"
#include "orders/MyOrderInfoView.h"
#include "orders/MyOrderTrackView.h"
#include "orders/MyOrderView.h"
#include "orders/OrderGMView.h"
#include "orders/SubAccountOrderInfoView.h"
#include "orders/YiGuiOrderInfoView.h"

// One line per class (views.registerView<SomeView>()); the view-id table says which ids build it.
void registerOrdersViews(ViewManger& views) {
    views.registerView<DapeiTableView>();
    views.registerView<DapeiTableYulanView>();
    views.registerView<DingdanSubmitOkView>();
    views.registerView<MyOrderView>();
    views.registerView<MyOrderInfoView>();
    views.registerView<MyOrderTrackView>();
    views.registerView<MyOrderImageBackView>();
    views.registerView<MyOrderCommentView>();
    // Its base OrderDeskView has pure virtual methods and cannot be built, so only the concrete
    // desk is registered.
    views.registerView<OrderGMView>();
    views.registerView<MingrenOrderGMView>();
    views.registerView<DarenOrderInfoView>();
    views.registerView<DapeiCaoZuoView>();
    views.registerView<DapeiCaoZuoDescView>();
    views.registerView<JuJueListView>();
    // This class and SubAccountOrderInfoView share the abstract base ServiceOrderInfoView, which
    // has no line of its own for the same reason.
    views.registerView<YiGuiOrderInfoView>();
    views.registerView<SubAccountOrderInfoView>();
}
