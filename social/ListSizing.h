#pragma once

class PendingPictures;
class ViewBase;

namespace tv {
class ScrollView;
}  // namespace tv

// How the growing lists size and empty their scroll view.
class ListSizing {
public:
    // The list holds `height`, and never less than it shows.
    static void fitHeight(tv::ScrollView* list, float height);
    // Back at its top with no rows and its own size; the rows' pending pictures are forgotten.
    static void empty(tv::ScrollView* list, PendingPictures& pictures, ViewBase& view);
};
