#include "tools/demo-server/BatchOrderRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the styling order screens send.
std::span<const CommandRoute> ordersRoutes() {
    static const CommandRoute kRoutes[] = {
        // the user's styling orders
        {151, "151-requirement-options"},
        {407, "407-shop-preview"},
        {4020, "4020-styling-order"},
        {402, "402-requirement-submitted"},
        {406, "406-opened-wardrobe"},
        {601, "601-hide-garment"},
        {409, "409-my-orders"},
        {149, "149-order-detail", &BatchOrderRoads::detail},
        {148, "148-order-track"},
        {147, "147-order-change", &BatchOrderRoads::change},
        {150, kMinimalSuccess},
        // the stylist's order management
        {212, "212-order-tabs"},
        {213, "213-order-detail"},
        {215, "215-requirement-to-dress"},
        {232, "232-order-wardrobe"},
        {233, "233-outfit-submitted"},
        {216, "216-order-action"},
    };
    return kRoutes;
}

}  // namespace tv::demo
