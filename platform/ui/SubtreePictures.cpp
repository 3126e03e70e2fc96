#include "platform/ui/SubtreePictures.h"

#include <utility>

namespace tv {

void SubtreePictures::draw(const void* key, CanvasRecording recording,
                           const std::vector<ClipStep>& clips, const PixelArea& area,
                           cairo_surface_t* surface, Canvas& canvas) {
    Entry& entry = m_entries[key];
    entry.used = true;
    const bool same = entry.recording && entry.recording->drawsLike(recording) &&
                      entry.clips == clips && entry.area == area && !area.isEmpty();
    if (same && !entry.picture.isEmpty() && entry.under.matches(surface)) {
        entry.picture.put(surface);
        return;
    }
    // A picture is kept only of a subtree that drew the same twice in a row, so one that
    // changes every frame costs no copies.
    if (same) {
        entry.under.take(surface, area);
    } else {
        entry.under.clear();
        entry.picture.clear();
    }
    recording.replay(canvas);
    if (same) entry.picture.take(surface, area);
    recording.detach();
    entry.recording = std::move(recording);
    entry.clips = clips;
    entry.area = area;
}

void SubtreePictures::endFrame() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->second.used) {
            it = m_entries.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
}

}  // namespace tv
