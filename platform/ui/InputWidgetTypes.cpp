/*
 * Teaches the layout reader to build three input widgets: each registration pairs a type name with
 * a factory and, where there is one, a function that applies the type's own properties. The
 * readers cast the widget without a check, so each must stay paired with the factory that makes
 * its type.
 */
#include "platform/ui/InputWidgetTypes.h"

#include "platform/ui/LayoutProperties.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

namespace tv {

namespace {

void readTextField(Widget& widget, const LayoutProperties& p) {
    auto& field = static_cast<TextField&>(widget);
    // The current value serves as the fallback, so a key left out of the layout keeps what the
    // widget already has.
    field.setFontName(p.getString("font", field.fontName()));
    field.setFontSize(p.getFloat("fontSize", field.fontSize()));
    field.setTextColor(p.getColor("textColor", field.textColor()));
    field.setTextAreaSize(p.getSize("areaSize", field.textAreaSize()));
    // The choice comes back as a number that is cast to the enum, so the words must stay in the
    // order of the enum's values.
    field.setTextHorizontalAlignment(static_cast<TextHAlign>(p.getChoice(
        "hAlign", {"left", "center", "right"}, static_cast<int>(field.textHorizontalAlignment()))));
    field.setTextVerticalAlignment(static_cast<TextVAlign>(p.getChoice(
        "vAlign", {"top", "center", "bottom"}, static_cast<int>(field.textVerticalAlignment()))));
    const int maxLength = p.getInt("maxLength", field.getMaxLength());
    if (maxLength < 0) p.fail("\"maxLength\" must not be negative");
    field.setMaxLength(maxLength);
    field.setMaxLengthEnabled(p.getBool("maxLengthEnabled", field.isMaxLengthEnabled()));
    field.setPasswordEnabled(p.getBool("password", field.isPasswordEnabled()));
    if (p.has("passwordChar")) field.setPasswordStyleText(p.getString("passwordChar"));
    field.setPlaceholder(p.getString("placeholder", field.placeholder()));
    // Set last, so the length limit and password mode are already in place when the text arrives.
    field.setString(p.getString("text", field.getString()));
}

void readScrollView(Widget& widget, const LayoutProperties& p) {
    auto& view = static_cast<ScrollView&>(widget);
    view.setDirection(static_cast<ScrollDirection>(
        p.getChoice("direction", {"none", "vertical", "horizontal", "both"},
                    static_cast<int>(view.direction()))));
    view.setBounceEnabled(p.getBool("bounce", view.isBounceEnabled()));
    // No fallback here: without the key the inner container is left alone.
    if (p.has("innerSize")) view.setInnerContainerSize(p.getSize("innerSize"));
}

}  // namespace

void InputWidgetTypes::registerTypes() {
    LayoutReader::registerType(
        "TextField", [] { return static_cast<Widget*>(TextField::create()); }, readTextField);
    LayoutReader::registerType(
        "ScrollView", [] { return static_cast<Widget*>(ScrollView::create()); }, readScrollView);
    LayoutReader::registerType("PageView", [] { return static_cast<Widget*>(PageView::create()); },
                               {});
}

}  // namespace tv
