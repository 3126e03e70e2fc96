/*
 * Keeps non-null pictures alive through RefPtr until forgetAll takes them out of the view's
 * waiting lists.
 */
#include "social/PendingPictures.h"

#include "app/ViewBase.h"

void PendingPictures::add(tv::ImageView* picture) {
    if (picture) m_pictures.emplace_back(picture);
}

void PendingPictures::forgetAll(ViewBase& view) {
    for (const tv::RefPtr<tv::ImageView>& picture : m_pictures) view.removeLoadImage(picture.get());
    m_pictures.clear();
}
