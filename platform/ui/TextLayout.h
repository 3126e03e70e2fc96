#pragma once

#include <string>

#include "platform/engine/Canvas.h"
#include "platform/engine/Geometry.h"

typedef struct _PangoLayout PangoLayout;

namespace tv {

// One text laid out by Pango the way the canvas draws it and the measurer measures it: the
// CJK font, the size in pixels, wrapping at the area's width, the alignment of the lines, and
// metrics free of hinting so that scaled and unscaled text agree. Main thread only.
class TextLayout {
public:
    static constexpr const char* kDefaultFamily = "Noto Sans CJK SC";

    TextLayout(const std::string& text, const TextStyle& style);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    PangoLayout* layout() const { return m_layout; }
    // The laid-out block, outline included.
    Size size() const { return m_size; }
    // Lines after wrapping at the area's width (one for an empty text).
    int lineCount() const { return m_lineCount; }
    // Where the layout's top-left goes in a box of `box` size (y down from the box's top), so
    // that the block sits in the box as the style's alignment says.
    Vec2 originIn(const Size& box) const;

private:
    TextStyle m_style;
    PangoLayout* m_layout = nullptr;
    Size m_size;
    int m_lineCount = 1;
    Vec2 m_logicalOrigin;
};

}  // namespace tv
