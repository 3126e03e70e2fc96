#include "wardrobe/WardrobeViews.h"

#include "app/ViewManger.h"
#include "wardrobe/YiGuiView.h"

// One line per class (views.registerView<SomeView>()); the view-id table says which ids build it.
void registerWardrobeViews(ViewManger& views) {
    // the wardrobe, adding clothes, cut-out, tags, decoration and other users' wardrobes
    views.registerView<YiGuiView>();
}
