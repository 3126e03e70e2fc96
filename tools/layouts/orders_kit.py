"""Building blocks for the orders screens' layout files (our layout format, drawn as the look
notes say). Each function returns one widget object; `write` stores a layout under resources/."""

import json
import os

ACCENT = "#AF64CC"
WHITE = "#FFFFFF"
BACKGROUND = "#F6F4F8"
SEPARATOR = "#E6E4EA"
MAIN = "#333333"
SECONDARY = "#999999"
GREY = "#666666"
ALERT = "#E6466E"

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")


def top_left(left, top):
    return {"kind": "relative", "align": "ParentTopLeft", "margin": [left, top, 0, 0]}


def widget(kind, name, **keys):
    node = {"type": kind, "name": name}
    for key, value in keys.items():
        if key == "children":
            continue
        node[key] = value
    if keys.get("children"):
        node["children"] = keys["children"]
    return node


def panel(name, position, size, children=(), colour=None, **keys):
    node = widget("Layout", name, position=list(position), size=list(size), **keys)
    if colour:
        node["backgroundColor"] = colour
    if children:
        node["children"] = list(children)
    return node


def text(name, position, value, size=28, colour=MAIN, **keys):
    return widget("Text", name, position=list(position), text=value, fontSize=size,
                  textColor=colour, **keys)


def left_text(name, x, y, value, size=28, colour=MAIN, width=None, **keys):
    """A text whose left edge is at x (anchor at its left middle)."""
    node = text(name, [x, y], value, size, colour, anchor=[0, 0.5], **keys)
    if width:
        node["areaSize"] = [width, size + 12]
        node["hAlign"] = "left"
        node["vAlign"] = "center"
    return node


def image(name, position, size, texture, **keys):
    return widget("ImageView", name, position=list(position), size=list(size), texture=texture,
                  adaptSize=False, **keys)


def kit_button(prefix, cap_insets, name, position, title, size=(600, 88), primary=True, **keys):
    """The primary (accent) or secondary (white, accent border) button drawn with the pictures
    <prefix>_btn_primary.png, <prefix>_btn_secondary.png and their _down presses."""
    kind = "primary" if primary else "secondary"
    return widget("Button", name, position=list(position), size=list(size), adaptSize=False,
                  normal="%s_btn_%s.png" % (prefix, kind),
                  pressed="%s_btn_%s_down.png" % (prefix, kind), title=title,
                  titleColor=WHITE if primary else ACCENT, titleFontSize=30, scale9=True,
                  capInsets=list(cap_insets), **keys)


def button(name, position, title, size=(600, 88), primary=True, **keys):
    return kit_button("orders", (20, 20, 8, 8), name, position, title, size, primary, **keys)


def small_button(name, position, title, primary=True, size=(150, 60)):
    node = button(name, position, title, size, primary)
    node["titleFontSize"] = 24
    return node


def nav_bar(title, actions=(), name="Panel_daohang", back=True):
    children = []
    if back:
        children.append(widget("Button", "Btn_back", tag=1, position=[50, 50], size=[100, 100],
                               adaptSize=False, normal="nav_back.png"))
    children.append(text("Label_biaoti", [360, 50], title, 34, WHITE))
    children.extend(actions)
    return panel(name, [0, 1180], [720, 100], children, ACCENT)


def scroll(name, position, size, children=(), inner=None, **keys):
    node = widget("ScrollView", name, position=list(position), size=list(size),
                  direction="vertical", innerSize=list(inner or size), layoutType="relative",
                  clipping=True, **keys)
    if children:
        node["children"] = list(children)
    return node


def separator(name, y, width=720, x=0):
    return panel(name, [x, y], [width, 2], colour=SEPARATOR)


def field(name, position, size, placeholder, max_length=50, **keys):
    return widget("TextField", name, position=list(position), size=list(size), text="",
                  placeholder=placeholder, fontSize=28, textColor=MAIN, areaSize=list(size),
                  hAlign="left", vAlign="center", maxLength=max_length, maxLengthEnabled=True,
                  anchor=[0, 0.5], **keys)


def popup(name, card_size, children, visible=False, card_y=None):
    """A full-screen dimmed panel with a white card, centred unless card_y is given; the
    children are the panel's own (placed in screen units) and drawn over the card."""
    width, height = card_size
    y = (1280 - height) / 2 if card_y is None else card_y
    card = panel("Panel_card", [(720 - width) / 2, y], card_size, colour=WHITE)
    return panel(name, [0, 0], [720, 1280], [card] + list(children), "#000000",
                 backgroundOpacity=128, visible=visible, touchEnabled=True)


def root(name, children, colour=BACKGROUND):
    return panel(name, [0, 0], [720, 1280], children, colour)


def write(layout_name, root_widget):
    folder = os.path.join(RESOURCES, layout_name)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, layout_name + ".ExportJson")
    with open(path, "w", encoding="utf-8") as out:
        json.dump({"format": "trevolune-layout", "version": 1, "root": root_widget}, out,
                  ensure_ascii=False, indent=1)
        out.write("\n")
