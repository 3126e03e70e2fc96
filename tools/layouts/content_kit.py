"""Building blocks for the layout files of the diary, search, photo-service and message
screens (our layout format, drawn as the look notes say)."""
import json, os

ACCENT = "#AF64CC"; BG = "#F6F4F8"; WHITE = "#FFFFFF"; SEP = "#E6E4EA"
MAIN = "#333333"; SECOND = "#999999"; GREY = "#666666"; ALERT = "#E6466E"

def w(type_, name, children=None, **kw):
    d = {"type": type_, "name": name}
    for k, v in kw.items():
        if v is None: continue
        d[k] = v
    if children: d["children"] = children
    return d

def rel(align="ParentTopLeft", margin=(0, 0, 0, 0)):
    return {"kind": "relative", "align": align, "margin": list(margin)}

def layout(name, pos=None, size=None, children=None, bg=None, **kw):
    return w("Layout", name, children, position=list(pos) if pos else None,
             size=list(size) if size else None, backgroundColor=bg, **kw)

def text(name, txt, pos=None, font=28, color=MAIN, anchor=None, area=None, halign=None,
         valign=None, **kw):
    return w("Text", name, None, text=txt, position=list(pos) if pos else None, fontSize=font,
             textColor=color, anchor=list(anchor) if anchor else None,
             areaSize=list(area) if area else None, hAlign=halign, vAlign=valign, **kw)

def image(name, texture, pos=None, size=None, adapt=None, children=None, **kw):
    return w("ImageView", name, children, texture=texture, position=list(pos) if pos else None,
             size=list(size) if size else None, adaptSize=adapt, **kw)

def button(name, pos, size, normal, title=None, title_color=WHITE, font=30, pressed=None, **kw):
    return w("Button", name, None, position=list(pos), size=list(size), normal=normal,
             pressed=pressed or normal, title=title, titleColor=title_color if title else None,
             titleFontSize=font if title else None, adaptSize=False, **kw)

def scroll(name, pos, size, inner=None, children=None, layout_type=None, bg=None, **kw):
    return w("ScrollView", name, children, position=list(pos), size=list(size),
             direction="vertical", innerSize=list(inner or size), layoutType=layout_type,
             backgroundColor=bg, **kw)

def sep(name, pos, width=720):
    return layout(name, pos, (width, 2), bg=SEP)

def nav(title, extra=None, back=True):
    kids = []
    if back:
        kids.append(button("Btn_back", (50, 50), (100, 100), "nav_back.png"))
    kids.append(text("Label_biaoti", title, (360, 50), font=34, color=WHITE))
    kids += extra or []
    return layout("Panel_daohang", (0, 1180), (720, 100), kids, bg=ACCENT)

def dim(name, children, visible=False):
    # A full-screen pop-up backdrop that swallows touches.
    return layout(name, (0, 0), (720, 1280), children, bg="#000000", backgroundOpacity=128,
                  touchEnabled=True, visible=visible)

def sheet_button(name, y, title, color=MAIN):
    return button(name, (360, y), (720, 100), "white_rect.png", title, title_color=color,
                  font=30)

def primary(name, pos, title, size=(600, 88)):
    return button(name, pos, size, "content_primary.png", title)

def secondary(name, pos, title, size=(600, 88)):
    return button(name, pos, size, "content_secondary.png", title, title_color=ACCENT)

def root(name, children, bg=BG, **kw):
    return layout(name, None, (720, 1280), children, bg=bg, **kw)

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")


def write(folder, widget, base=RESOURCES):
    os.makedirs(os.path.join(base, folder), exist_ok=True)
    doc = {"format": "trevolune-layout", "version": 1, "root": widget}
    with open(os.path.join(base, folder, folder + ".ExportJson"), "w") as f:
        json.dump(doc, f, ensure_ascii=False, indent=2)
        f.write("\n")
