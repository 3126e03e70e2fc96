from orders_kit import *

OPTION_NAMES = ["Label_xuanxiang", "Label_xuanxiang_0", "Label_xuanxiang_1", "Label_xuanxiang_2",
                "Label_xuanxiang_3"]
TABS = [("Button_shangyi", "上衣"), ("Button_kuzi", "裤子"), ("Button_qunzi", "裙子"),
        ("Button_xiezi", "鞋子"), ("Button_danpin", "单品")]


def option_row(name, y, title, more=False, height=100):
    children = [left_text("Label_title", 24, height / 2, title, 28, GREY)]
    for i, label in enumerate(OPTION_NAMES):
        # Hidden until an option fills the label.
        children.append(text(label, [190 + i * 104, height / 2], "", 26, MAIN,
                             touchEnabled=True, visible=False))
    if more:
        children.append(widget("Button", "Btn_qianjin", position=[680, height / 2],
                               size=[60, 60], adaptSize=False, normal="orders_more.png"))
    children.append(separator("Image_line", 0))
    return panel(name, [0, y], [720, height], children, WHITE)


def wardrobe_panel():
    tabs = []
    for i, (name, caption) in enumerate(TABS):
        tabs.append(widget("Button", name, position=[72 + i * 144, 950], size=[140, 80],
                           adaptSize=False, normal="orders_tab.png", title=caption,
                           titleColor=MAIN, titleFontSize=26,
                           children=[text("Label_62_0", [112, 62], "0", 20, ACCENT)]))
    cell = image("Image_1", [0, 0], [160, 204], "orders_cell.png",
                 children=[image("Image_2", [136, 180], [40, 40], "selectedTag.png",
                                 visible=False)])
    cell["anchor"] = [0, 0]
    cell["layoutParameter"] = top_left(10, 20)
    grid = scroll("ScrollView_center", [90, 0], [540, 900], [cell])
    return panel("Panel_buzou1", [0, 110], [720, 1000], tabs + [grid])


def requirement_panel():
    rows = [
        option_row("Panel_jijie0", 880, "季节"),
        option_row("Panel_tianqi", 780, "天气"),
        option_row("Panel_changhe", 680, "场合", more=True),
        option_row("Panel_fengge", 580, "风格", more=True),
    ]
    identity = panel("Panel_shenfen", [0, 480], [720, 100], [
        left_text("Label_title", 24, 50, "身份", 28, GREY),
        image("Image_1", [210, 50], [40, 40], "radio_normal.png"),
        left_text("Label_xuanxiang_0", 240, 50, "学生", 26),
        image("Image_1_0", [410, 50], [40, 40], "radio_normal.png"),
        left_text("Label_xuanxiang", 440, 50, "上班族", 26),
        separator("Image_line", 0),
    ], WHITE)
    temperature = panel("Panel_wendu", [0, 380], [720, 100], [
        left_text("Label_title", 24, 50, "温度", 28, GREY),
        field("TextField_xuanxiang_0", [190, 50], [480, 60], "请输入温度", 8),
        separator("Image_line", 0),
    ], WHITE, touchEnabled=True)
    remark = panel("Panel_beizhu", [0, 200], [720, 180], [
        left_text("Label_title", 24, 150, "备注", 28, GREY),
        widget("TextField", "TextField_xuanxiang", position=[190, 90], size=[500, 150],
               anchor=[0, 0.5], text="", placeholder="写下你的要求（50字以内）", fontSize=26,
               textColor=MAIN, areaSize=[500, 150], hAlign="left", vAlign="top", maxLength=50,
               maxLengthEnabled=True),
    ], WHITE, touchEnabled=True)
    return panel("Panel_buzou3", [0, 110], [720, 1000],
                 rows + [identity, temperature, remark], visible=False)


def popup_panel(name, inner, title):
    items = []
    for k in range(1, 16):
        row, column = (k - 1) // 3, (k - 1) % 3
        items.append(image("Image_" + str(k), [140 + column * 220, 760 - row * 100], [200, 80],
                           "icon2.png", touchEnabled=True,
                           children=[text("Label_neirong", [100, 40], "", 24, MAIN)]))
    body = panel(inner, [0, 0], [720, 1280], [
        text("Label_title", [360, 900], title, 30, MAIN),
        text("Label_quxiao", [120, 900], "取消", 28, GREY, touchEnabled=True),
        text("Label_finish", [600, 900], "完成", 28, ACCENT, touchEnabled=True),
    ] + items)
    return popup(name, [680, 660], [body], card_y=290)


def bottom_bar():
    return panel("Panel_xiayibu", [0, 0], [720, 110], [
        separator("Image_line", 108),
        image("Image_tu", [50, 55], [40, 40], "radio_normal.png", touchEnabled=True),
        left_text("Label_neirong", 80, 55, "与上次相同", 26, GREY),
        widget("Text", "Label_neirong_0", position=[560, 55], text="下一步", fontSize=30,
               textColor=WHITE, areaSize=[260, 80], hAlign="center", vAlign="center",
               touchEnabled=True,
               children=[]),
    ], WHITE)


def layout():
    next_button = image("Image_next_bg", [560, 55], [260, 80], "orders_btn_primary.png",
                        scale9=True, capInsets=[20, 20, 8, 8])
    bar = bottom_bar()
    bar["children"].insert(3, next_button)
    return root("Panel_qingTAchuanda", [
        wardrobe_panel(),
        requirement_panel(),
        text("Label_neirong", [360, 1140], "先藏起衣柜中不想让TA看到的衣饰", 26, ACCENT,
             areaSize=[680, 60], hAlign="center", vAlign="center"),
        bar,
        nav_bar("请TA穿搭"),
        popup_panel("Panel_main4", "Panel_changhe", "更多场合"),
        popup_panel("Panel_main4_1", "Panel_fengge", "更多风格"),
        panel("Panel_beizhukuang", [0, 0], [720, 1280], visible=False),
    ])


write("2_NewUi_qingTAchuanda", layout())
