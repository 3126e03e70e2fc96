#include "orders/OrdersViews.h"

#include "app/ViewManger.h"
#include "orders/JuJueListView.h"

// One line per class (views.registerView<SomeView>()); the view-id table says which ids build it.
void registerOrdersViews(ViewManger& views) { views.registerView<JuJueListView>(); }
