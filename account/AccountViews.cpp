#include "account/AccountViews.h"

#include "app/ViewManger.h"

// One line per class (views.registerView<SomeView>()); the view-id table says which ids build it.
void registerAccountViews(ViewManger&) {}
