#include "platform/ui/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace tv {
namespace {

// One Pango context for the process's text, with fixed font options. It is never freed:
// Pango and fontconfig keep caches for the program's life, and tearing them down at exit only
// strands their internals.
PangoContext* makeContext() {
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    g_object_unref(fontMap);  // the context holds it
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(context, pango_language_from_string("zh-cn"));
    return context;
}

PangoContext* sharedContext() {
    static PangoContext* const context = makeContext();
    return context;
}

// A file name in the font field (layouts may carry one) cannot be a family; the CJK font
// stays the fallback either way.
std::string familiesFor(const std::string& fontName) {
    const bool isFile =
        fontName.find('.') != std::string::npos || fontName.find('/') != std::string::npos;
    if (fontName.empty() || isFile) return TextLayout::kDefaultFamily;
    return fontName + "," + TextLayout::kDefaultFamily;
}

PangoAlignment alignmentFor(TextHAlign align) {
    switch (align) {
        case TextHAlign::Left:
            return PANGO_ALIGN_LEFT;
        case TextHAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextHAlign::Right:
            return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

float hFactor(TextHAlign align) {
    return align == TextHAlign::Left ? 0.0f : align == TextHAlign::Center ? 0.5f : 1.0f;
}

float vFactor(TextVAlign align) {
    return align == TextVAlign::Top ? 0.0f : align == TextVAlign::Center ? 0.5f : 1.0f;
}

// Pango warns on stderr about broken UTF-8 and drops the text; show what can be shown.
std::string validUtf8(const std::string& text) {
    if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return text;
    gchar* repaired = g_utf8_make_valid(text.data(), gssize(text.size()));
    std::string result(repaired);
    g_free(repaired);
    return result;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style) : m_style(style) {
    m_layout = pango_layout_new(sharedContext());
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familiesFor(style.fontName).c_str());
    const float fontSize = style.fontSize > 0 ? style.fontSize : 1;
    pango_font_description_set_absolute_size(font, double(fontSize) * PANGO_SCALE);
    pango_layout_set_font_description(m_layout, font);
    pango_font_description_free(font);
    if (style.area.width > 0) {
        pango_layout_set_width(m_layout, int(style.area.width * PANGO_SCALE));
        pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(m_layout, alignmentFor(style.hAlign));
    const std::string shown = validUtf8(text);
    pango_layout_set_text(m_layout, shown.data(), int(shown.size()));

    m_lineCount = pango_layout_get_line_count(m_layout);
    PangoRectangle logical{};
    pango_layout_get_extents(m_layout, nullptr, &logical);
    const float inset = style.outline ? std::max(0.0f, style.outlineSize) : 0.0f;
    m_logicalOrigin = {float(logical.x) / PANGO_SCALE, float(logical.y) / PANGO_SCALE};
    m_size = {std::ceil(float(logical.width) / PANGO_SCALE + 2 * inset),
              std::ceil(float(logical.height) / PANGO_SCALE + 2 * inset)};
}

TextLayout::~TextLayout() {
    if (m_layout) g_object_unref(m_layout);
}

Vec2 TextLayout::originIn(const Size& box) const {
    const float inset = m_style.outline ? std::max(0.0f, m_style.outlineSize) : 0.0f;
    const float h = hFactor(m_style.hAlign);
    // With an area Pango places each line inside the area's width itself.
    const float x = m_style.area.width > 0
                        ? (box.width - m_style.area.width) * h
                        : (box.width - m_size.width) * h + inset - m_logicalOrigin.x;
    const float y =
        (box.height - m_size.height) * vFactor(m_style.vAlign) + inset - m_logicalOrigin.y;
    return {x, y};
}

}  // namespace tv

// Fontconfig keeps its parsed configuration and font patterns for the life of the process and
// never frees them; leak checking (AddressSanitizer builds) would report them on every program
// that draws text. The hook lives here because this is the code that reaches fontconfig.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
