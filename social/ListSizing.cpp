/*
 * Sets the inner height of growing lists and empties them; a height of 300 in a list 800 high
 * falls back to the list's own size.
 */
#include "social/ListSizing.h"

#include "platform/ui/ScrollView.h"
#include "social/PendingPictures.h"

void ListSizing::fitHeight(tv::ScrollView* list, float height) {
    if (!list) return;
    const tv::Size own = list->contentSize();
    if (height > own.height)
        list->setInnerContainerSize(tv::Size(list->getInnerContainerSize().width, height));
    else
        list->setInnerContainerSize(own);
}

void ListSizing::empty(tv::ScrollView* list, PendingPictures& pictures, ViewBase& view) {
    // Comes before the null check, so the pictures are forgotten even when there is no list.
    pictures.forgetAll(view);
    if (!list) return;
    list->jumpToTop();
    list->removeAllChildren();
    list->setInnerContainerSize(list->contentSize());
}
