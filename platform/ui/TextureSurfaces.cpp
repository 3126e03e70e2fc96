/*
 * Draws scaled-down copies of a texture for each tint and keeps the latest ones in a small list
 * ordered by use. A request first searches the list; on a miss it asks itself for the next larger
 * level, down to level 0, which is made from the raw pixels. The pointers handed out are borrowed
 * from the list, so a caller that keeps one past the next request or clear() must take its own
 * reference.
 */
#include "platform/ui/TextureSurfaces.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

namespace tv {
namespace {

// The scale comes from the real sizes because odd sides do not halve evenly: 5 pixels become 2, a
// factor of 0.4.
CairoSurface halved(cairo_surface_t* source, int width, int height) {
    CairoSurface result(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(result.get()) != CAIRO_STATUS_SUCCESS) return {};
    cairo_t* cairo = cairo_create(result.get());
    cairo_scale(cairo, double(width) / cairo_image_surface_get_width(source),
                double(height) / cairo_image_surface_get_height(source));
    cairo_set_source_surface(cairo, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    // Samples beyond the border repeat the edge pixels; otherwise transparent black would bleed
    // into the rim.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return result;
}

}  // namespace

// A side of 5 gives 5, 2, 1 for levels 0 to 2, and stays 1 after that.
int TextureSurfaces::levelSide(int side, int level) { return std::max(1, side >> level); }

cairo_surface_t* TextureSurfaces::find(Color3B tint, int level) {
    for (size_t index = 0; index < m_entries.size(); ++index) {
        if (!(m_entries[index].tint == tint) || m_entries[index].level != level) continue;
        // Moves the hit to the front and keeps the others in order, so the last entry is the least
        // recently used.
        std::rotate(m_entries.begin(), m_entries.begin() + long(index),
                    m_entries.begin() + long(index) + 1);
        return m_entries.front().surface.get();
    }
    return nullptr;
}

cairo_surface_t* TextureSurfaces::remember(Color3B tint, int level, CairoSurface surface) {
    if (!surface) return nullptr;
    if (m_entries.size() == kSlots) m_entries.pop_back();
    m_entries.insert(m_entries.begin(), Entry{tint, level, std::move(surface)});
    return m_entries.front().surface.get();
}

cairo_surface_t* TextureSurfaces::get(const std::vector<uint8_t>& rgba, int width, int height,
                                      Color3B tint, int level) {
    level = std::clamp(level, 0, kMaxLevel);
    if (cairo_surface_t* cached = find(tint, level)) return cached;
    // Tested after the lookup, so a surface already built is still returned when no pixels are
    // passed.
    if (rgba.empty()) return nullptr;
    if (level == 0)
        return remember(tint, 0, CairoSurface::fromRgba(rgba.data(), width, height, tint));
    cairo_surface_t* above = get(rgba, width, height, tint, level - 1);
    if (!above) return nullptr;
    // Held while the next level is made, so no eviction can free it.
    CairoSurface source(cairo_surface_reference(above));
    return remember(tint, level,
                    halved(source.get(), levelSide(width, level), levelSide(height, level)));
}

}  // namespace tv
