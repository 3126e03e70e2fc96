"""Building blocks of the business screens' layouts: the generic widgets of orders_kit, with the
business screens' own buttons, rows, form boxes, switches and pop-up cards."""

from orders_kit import (ACCENT, ALERT, BACKGROUND, GREY, MAIN, SECONDARY, SEPARATOR, WHITE,
                        image, kit_button, left_text, nav_bar, panel, root, scroll, separator,
                        text, top_left, widget, write)

__all__ = ["ACCENT", "ALERT", "BACKGROUND", "GREY", "MAIN", "SECONDARY", "SEPARATOR", "WHITE",
           "image", "left_text", "nav_bar", "panel", "root", "scroll", "separator", "text",
           "top_left", "widget", "write", "button", "nav_action", "arrow", "menu_row",
           "value_row", "form_box", "caption_field", "switch_row", "card_popup", "image_button",
           "bottom_left", "hint", "check_box", "step_caption", "right_text"]

ROW_HEIGHT = 100


def button(name, position, title, size=(600, 88), primary=True, **keys):
    """The primary (accent) or secondary (white, accent border) button."""
    return kit_button("biz", (20, 20, 20, 20), name, position, title, size, primary, **keys)


def image_button(name, position, title, size=(240, 80), primary=True):
    """An image that acts as a button, its title a child text."""
    texture = "biz_btn_primary.png" if primary else "biz_btn_secondary.png"
    return widget("ImageView", name, position=list(position), size=list(size), adaptSize=False,
                  texture=texture, scale9=True, capInsets=[20, 20, 20, 20], touchEnabled=True,
                  children=[text("Label_title", [size[0] / 2, size[1] / 2], title, 30,
                                 WHITE if primary else ACCENT)])


def nav_action(name, title, x=660):
    """A white text action at the right of the navigation bar, 100 px wide."""
    return widget("Text", name, position=[x, 50], text=title, fontSize=30, textColor=WHITE,
                  areaSize=[110, 100], hAlign="center", vAlign="center", touchEnabled=True)


def arrow(name, x, y, visible=True):
    return image(name, [x, y], [36, 36], "biz_arrow.png", visible=visible)


def right_text(name, x, y, value, size=28, colour=SECONDARY, width=300, **keys):
    """A text whose right edge is at x."""
    return widget("Text", name, position=[x, y], text=value, fontSize=size, textColor=colour,
                  anchor=[1, 0.5], areaSize=[width, size + 12], hAlign="right", vAlign="center",
                  **keys)


def hint(name, x, y, value, width=560, size=24):
    return left_text(name, x, y, value, size, SECONDARY, width=width)


def menu_row(name, y, title, icon=None, height=ROW_HEIGHT, children=()):
    """A white, touchable row with an icon, its title and an arrow at the right edge."""
    parts = []
    x = 24
    if icon:
        parts.append(image("Image_icon", [24 + 28, height / 2], [56, 56], icon))
        x = 100
    parts.append(left_text("Label_title", x, height / 2, title, 30, MAIN))
    parts.append(arrow("Image_arrow", 680, height / 2))
    parts.append(separator("Image_separator", 0))
    parts.extend(children)
    return panel(name, [0, y], [720, height], parts, WHITE, touchEnabled=True)


def value_row(name, y, caption, value_name, value="", unit=None, height=ROW_HEIGHT,
              with_arrow=True, extra=()):
    """A white row: caption at the left, a value label towards the right, an optional unit."""
    parts = [left_text("Label_caption", 24, height / 2, caption, 28, MAIN)]
    right = 650 if with_arrow else 696
    if unit:
        parts.append(right_text("Label_unit", right, height / 2, unit, 28, SECONDARY, width=60))
        right -= 28 * len(unit) + 8  # the unit's characters are as wide as their font is high
    parts.append(right_text(value_name, right, height / 2, value, 28, GREY, width=420))
    if with_arrow:
        parts.append(arrow("Image_arrow", 680, height / 2))
    parts.append(separator("Image_separator", 0))
    parts.extend(extra)
    return panel(name, [0, y], [720, height], parts, WHITE, touchEnabled=True)


def form_box(name, position, field_name="TextField_1", tip=None, size=(600, 80), max_length=32,
             password=False, tip_name="Label_1"):
    """A form box (an image holding the text field and, optionally, its tips text)."""
    width, height = size
    children = [widget("TextField", field_name, position=[width / 2, height / 2],
                       size=[width - 48, height - 8], adaptSize=False, text="", placeholder="",
                       fontSize=30, textColor=MAIN, areaSize=[width - 48, height - 8],
                       hAlign="center", vAlign="center", maxLength=max_length,
                       maxLengthEnabled=True, password=password, passwordChar="*")]
    if tip is not None:
        children.append(text(tip_name, [width / 2, height / 2], tip, 26, SECONDARY))
    return widget("ImageView", name, position=list(position), size=list(size), adaptSize=False,
                  texture="UnActive.png", scale9=True, capInsets=[12, 12, 12, 12],
                  children=children)


def caption_field(name, y, caption, field_name="TextField_1", placeholder="", height=ROW_HEIGHT,
                  max_length=30, field_width=440, extra=()):
    """A white row with a caption at the left and a text field filling the rest."""
    parts = [left_text("Label_caption", 24, height / 2, caption, 28, MAIN),
             widget("TextField", field_name, position=[220, height / 2],
                    size=[field_width, height - 20], adaptSize=False, anchor=[0, 0.5], text="",
                    placeholder=placeholder, fontSize=28, textColor=MAIN,
                    areaSize=[field_width, height - 20], hAlign="left", vAlign="center",
                    maxLength=max_length, maxLengthEnabled=True),
             separator("Image_separator", 0)]
    parts.extend(extra)
    return panel(name, [0, y], [720, height], parts, WHITE)


def switch_row(name, title, description, top):
    """A permission row of the sub-account screens, placed from the top of its panel."""
    return panel(name, [0, 0], [720, 90], [
        left_text("Label_title", 24, 58, title, 28, MAIN),
        left_text("Label_desc", 24, 24, description, 20, SECONDARY, width=520),
        image("Image_tubiao", [640, 45], [96, 56], "switch_off.png", touchEnabled=True),
        separator("Image_separator", 0),
    ], WHITE, layoutParameter=top_left(0, top))


def card_popup(name, card_name, card_size, children, visible=False, card_y=None):
    """A full-screen dimmed panel holding a white card; the children are the card's own."""
    width, height = card_size
    y = (1280 - height) / 2 if card_y is None else card_y
    card = panel(card_name, [(720 - width) / 2, y], list(card_size), list(children), WHITE,
                 touchEnabled=True)
    return panel(name, [0, 0], [720, 1280], [card], "#000000", backgroundOpacity=128,
                 visible=visible, touchEnabled=True)


def bottom_left(left=0, bottom=0):
    return {"kind": "relative", "align": "ParentBottomLeft", "margin": [left, 0, 0, bottom]}


def check_box(name, position, selected=False):
    return widget("CheckBox", name, position=list(position), size=[40, 40], adaptSize=False,
                  background="biz_checkbox.png", backgroundSelected="biz_checkbox_on.png",
                  cross="biz_checkbox_tick.png", selected=selected)


def step_caption(name, x, y, value, current=False):
    return text(name, [x, y], value, 28, ACCENT if current else "#A6A6A6")
