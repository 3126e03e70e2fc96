#include "desktop/SubsystemViews.h"

#include "account/AccountViews.h"
#include "business/BusinessViews.h"
#include "orders/OrdersViews.h"
#include "social/SocialViews.h"
#include "wardrobe/WardrobeViews.h"

// One registrar per screen subsystem; the program, the tests and the benchmark all take the
// screens from here.
std::vector<ViewRegistrar> subsystemViews() {
    return {&registerWardrobeViews, &registerAccountViews, &registerOrdersViews,
            &registerSocialViews, &registerBusinessViews};
}
