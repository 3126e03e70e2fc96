from orders_kit import *


def waiting_row(buttons):
    return panel("Panel_1", [0, 0], [720, 165], [
        image("Image_head", [70, 110], [88, 88], "orders_avatar.png"),
        left_text("Label_name", 130, 130, "", 28, MAIN, width=240),
        left_text("Label_shijian", 130, 90, "", 22, SECONDARY, width=200),
        left_text("Label_jiage", 400, 130, "", 26, ALERT, width=120),
        left_text("Label_jianshu", 400, 90, "", 22, SECONDARY, width=120),
        left_text("Label_neirong", 24, 36, "", 22, GREY, width=420),
        separator("Image_line", 0),
    ] + buttons, WHITE, touchEnabled=True)


def done_row(priced=True):
    price = [left_text("Label_jiage1", 480, 130, "", 26, ALERT, width=100)] if priced else []
    return panel("Panel_1", [0, 0], [720, 165], [
        image("Image_head", [70, 100], [88, 88], "orders_avatar.png"),
        left_text("Label_name", 130, 130, "", 28, MAIN, width=300),
        left_text("Label_xiadanshijian", 130, 90, "下单", 22, SECONDARY),
        left_text("Label_xiadanshijian1", 190, 90, "", 22, SECONDARY, width=200),
        left_text("Label_zuihoushijian", 130, 50, "完成", 22, SECONDARY),
        left_text("Label_zuihoushijian1", 190, 50, "", 22, SECONDARY, width=200),
    ] + price + [
        text("Label_zhuangtai", [640, 130], "", 24, ACCENT),
        separator("Image_line", 0),
    ], WHITE, touchEnabled=True)


def header():
    return panel("Panel_dingdan", [0, 0], [720, 80], [
        left_text("Label_neirong", 24, 40, "你有0条待回复订单", 26, GREY, width=560),
        image("Image_shanchu", [670, 40], [48, 48], "orders_close.png", touchEnabled=True),
    ], "#F0E8F5", layoutParameter=top_left(0, 0))


def reject_panel(placeholder):
    return popup("Panel_jujue", [680, 520], [
        text("Label_title", [360, 850], "拒绝订单", 32, MAIN),
        panel("Panel_jujueyuanyin", [44, 700], [632, 90], [
            left_text("Label_t", 24, 45, "选择快捷回复", 28, MAIN),
            image("Image_more", [600, 45], [50, 50], "orders_more.png"),
        ], "#F6F4F8", touchEnabled=True),
        panel("Panel_anweiyu", [44, 500], [632, 180], [
            widget("TextField", "TextField_89", position=[20, 160], anchor=[0, 1],
                   size=[592, 140], text="", placeholder=placeholder, fontSize=26,
                   textColor=MAIN, areaSize=[592, 140], hAlign="left", vAlign="top",
                   maxLength=50, maxLengthEnabled=True),
        ], "#F6F4F8", touchEnabled=True),
        button("Button_fasong", [360, 452], "发送"),
    ], card_y=380)


def desk(name, menu_name, line_name, tabs, list_y, done, extra_rows, placeholder):
    """An order desk: the tab labels in the menu, the list with its header and row templates,
    the navigation bar and the reject panel."""
    reply = waiting_row([small_button("Button_jujue", [516, 36], "拒绝", primary=False, size=(110, 56)),
                         small_button("Button_jieshou", [636, 36], "接受", size=(110, 56))])
    dress = waiting_row([small_button("Button_chuanda", [626, 36], "去穿搭", size=(130, 56))])
    width = 720 // len(tabs)
    labels = [text(label, [width // 2 + i * width, 45], title, 28, "#A6A6A6", touchEnabled=True)
              for i, (label, title) in enumerate(tabs)]
    menu = panel(menu_name, [0, 1090], [720, 90],
                 labels + [image(line_name, [width // 2, 4], [width, 6], "orders_timeline.png")],
                 WHITE)
    return root(name, [
        scroll("ScrollView_center", [0, list_y], [720, 1090 - list_y], [
            header(),
            panel("Panel_daihuifu", [0, 0], [720, 165], [reply], layoutParameter=top_left(0, 80)),
            panel("Panel_dachuanda", [0, 0], [720, 165], [dress], layoutParameter=top_left(0, 245)),
            panel("Panel_yiwancheng", [0, 0], [720, 165], [done],
                  layoutParameter=top_left(0, 410)),
        ] + extra_rows),
        menu,
        nav_bar("订单管理"),
        reject_panel(placeholder),
    ])


def stylist_desk():
    tabs = [("Label_huifu", "待回复"), ("Label_chuanda", "待穿搭"), ("Label_wancheng", "已完成")]
    return desk("Panel_daren_dingdan", "Image_caidan", "Image_line", tabs, 0, done_row(), [],
                "请输入安慰语 （50字以内）")


def certification_row():
    return panel("Panel_dairenzheng", [0, 0], [720, 595], [
        image("Image_head", [70, 545], [80, 80], "orders_avatar.png"),
        left_text("Label_name", 130, 545, "", 28, MAIN, width=300),
        small_button("Button_28_0_3", [620, 545], "查看详情", primary=False, size=(150, 56)),
        panel("Panel_zhaopian", [0, 95], [720, 400], [
            image("Image_zhenrenxiu", [170, 200], [300, 400], "orders_photo.png"),
            panel("Panel_jiugongge", [340, 20], [360, 360], colour=BACKGROUND),
        ]),
        small_button("Button_28_0_1", [200, 48], "认证不通过", primary=False, size=(240, 68)),
        small_button("Button_28_0_2", [520, 48], "认证通过", size=(240, 68)),
        separator("Image_line", 0),
    ], WHITE, layoutParameter=top_left(0, 575))


def celebrity_desk():
    # The bottom bar takes the lowest 110.
    tabs = [("Label_1", "待回复"), ("Label_2", "待穿搭"), ("Label_3", "待认证"), ("Label_4", "已完成")]
    return desk("Panel_mingren_dingdan", "Panel_caidan", "Image_15", tabs, 110,
                done_row(priced=False), [certification_row()], "请输入拒绝原因 （50字以内）")


def requirement_block(name, y, extra=()):
    fields = [("季节", "Label_jijie1"), ("场合", "Label_jiudian1"), ("风格", "Label_jiuhui1"),
              ("身份", "Label_zhuren1"), ("天气", "Label_tianqi1"), ("温度", "Label_wendu1")]
    children = [
        image("Image_head", [70, 250], [88, 88], "orders_avatar.png"),
        left_text("Label_name", 130, 270, "", 28, MAIN, width=300),
        left_text("Label_dingdanhao", 130, 230, "订单号", 22, SECONDARY),
        left_text("Label_dingdanhao1", 210, 230, "", 22, SECONDARY, width=400),
    ]
    for i, (title, label) in enumerate(fields):
        x = 24 + (i % 3) * 230
        yy = 170 - (i // 3) * 50
        children.append(left_text(label.replace("1", "") + "_t", x, yy, title, 22, GREY))
        children.append(left_text(label, x + 60, yy, "", 22, MAIN, width=150))
    children.append(left_text("Label_pingyu", 24, 60, "要求", 22, GREY))
    children.append(left_text("Label_pingyu1", 84, 60, "", 22, MAIN, width=600))
    children.append(left_text("Label_pingyu1_0", 24, 20, "", 22, ACCENT, width=672))
    children.extend(extra)
    return panel(name, [0, y], [720, 310], children, WHITE)


def daren_detail():
    steps = []
    captions = ["下单时间", "接单时间", "穿搭时间", "评论时间"]
    for i in range(1, 5):
        steps.append(panel("Panel_genzhong" + str(i), [0, 0], [200, 90], [
            left_text("Label_neirong", 20, 72, captions[i - 1], 22, GREY),
            left_text("Label_riqi", 20, 44, "", 20, MAIN, width=170),
            left_text("Label_time", 20, 18, "", 20, SECONDARY, width=170),
        ], layoutParameter=top_left(0, (i - 1) * 95)))
    steps.append(panel("Panel_anniu", [0, 0], [200, 170], [
        small_button("Button_jieshou", [100, 125], "接受订单", size=(170, 64)),
        small_button("Button_jujue", [100, 45], "拒绝", primary=False, size=(170, 64)),
        small_button("Button_chuanda", [100, 125], "去穿搭", size=(170, 64)),
    ], layoutParameter=top_left(0, 390)))
    cell = image("Image_1", [0, 0], [160, 204], "orders_cell.png", anchor=[0, 0],
                 layoutParameter=top_left(0, 0))
    outfit = panel("Panel_zhaopian", [0, 0], [515, 790], [
        panel("Panel_jiugongge", [0, 390], [390, 390]),
        image("Image_zhenrenxiu", [200, 190], [260, 360], "orders_photo.png"),
    ], layoutParameter=top_left(0, 0))
    return root("Panel_daren_xiangqing", [
        requirement_block("Panel_1_0", 860),
        panel("Panel_70", [0, 0], [720, 850], [
            left_text("Label_83", 24, 820, "", 24, GREY, width=400),
            scroll("ScrollView_liucheng", [0, 0], [200, 790], steps),
            scroll("ScrollView_fushi", [205, 0], [515, 790], [
                panel("Panel_center", [0, 0], [515, 790], [cell], layoutType="relative",
                      layoutParameter=top_left(0, 0)),
                outfit,
            ]),
        ], WHITE),
        nav_bar("订单详情"),
    ])


def without_head(children):
    kept = []
    for child in children:
        if child["name"] == "Image_head":
            continue
        if child["name"] in ("Label_name", "Label_dingdanhao", "Label_dingdanhao1"):
            child = dict(child, position=[child["position"][0] - 106, child["position"][1]])
        kept.append(child)
    return kept


def gift_words():
    items = [
        # The step shows the requirement without the requester's picture.
        panel("Panel_1", [0, 0], [720, 310], without_head(requirement_block("x", 0)["children"]),
              WHITE, layoutParameter=top_left(0, 0)),
        panel("Panel_zhaopian", [0, 0], [720, 400], [panel("Panel_jiugongge", [180, 10], [360, 380])],
              WHITE, layoutParameter=top_left(0, 330)),
        panel("Panel_jujueyuanyin", [0, 0], [720, 90], [
            left_text("Label_t", 24, 45, "选择快捷赠言", 28, MAIN),
            image("Image_more", [680, 45], [50, 50], "orders_more.png"),
        ], WHITE, layoutParameter=top_left(0, 750), touchEnabled=True),
        panel("Panel_zengyan", [0, 0], [720, 180], [
            widget("TextField", "TextField_125", position=[24, 160], anchor=[0, 1], size=[672, 140],
                   text="", placeholder="请输入赠言（50字以内）", fontSize=26, textColor=MAIN,
                   areaSize=[672, 140], hAlign="left", vAlign="top", maxLength=50,
                   maxLengthEnabled=True),
        ], WHITE, layoutParameter=top_left(0, 860), touchEnabled=True),
        button("Button_29_0", [360, 0], "提交穿搭", layoutParameter=top_left(60, 1060)),
    ]
    return root("Panel_chuandacaozuo2", [
        scroll("ScrollView_center", [0, 0], [720, 1180], items, inner=[720, 1180]),
        nav_bar("赠言"),
    ])


def service_detail(time_title, option_title, validity_title):
    return root("Panel_fuwu", [
        panel("Panel_dingdanxiangqing", [0, 1000], [720, 160], [
            left_text("Label_t1", 24, 120, "订单号", 26, GREY),
            left_text("Label_num", 200, 120, "", 26, MAIN, width=500),
            left_text("Label_t2", 24, 50, time_title, 26, GREY),
            left_text("Label_time", 200, 50, "", 26, MAIN, width=500),
        ], WHITE),
        panel("Panel_yigui", [0, 900], [720, 90], [
            left_text("Label_t", 24, 45, option_title, 26, GREY),
            left_text("Label_xuanxiang", 200, 45, "", 26, MAIN, width=500),
        ], WHITE),
        panel("Panel_youxiaoqi", [0, 800], [720, 90], [
            left_text("Label_t", 24, 45, validity_title, 26, GREY),
            left_text("Label_xuanxiang", 200, 45, "", 26, MAIN, width=500),
        ], WHITE),
        widget("ImageView", "Image_43", position=[360, 55], size=[720, 110], adaptSize=False,
               texture="white_rect.png", children=[
                   left_text("Label_jiage_0", 24, 55, "", 32, ALERT, width=240),
                   widget("Button", "Button_44", position=[440, 55], size=[140, 60],
                          adaptSize=False, normal="120-48-1.png", title="删除订单",
                          titleColor=MAIN, titleFontSize=24),
                   widget("Button", "Button_45", position=[610, 55], size=[140, 60],
                          adaptSize=False, normal="120x56.png", pressed="hover_120x56.png",
                          title="付款", titleColor=WHITE, titleFontSize=24),
               ]),
        nav_bar("订单详情"),
    ])


write("2_NewUi_daren_dingdanuanli", stylist_desk())
write("2_NewUi_mingren_dingdanguanli", celebrity_desk())
write("2_NewUi_daren_dingdanxiangqing", daren_detail())
write("2_NewUi_chuandacaozuo2", gift_words())
write("2_NewUi_yigui_dingdanxiangqing", service_detail("下单时间", "套餐", "有效期"))
# The sub-account order shows its creation time first and its order time last.
write("2_NewUi_zizhanghao_dingdanxiangqing", service_detail("创建时间", "子账号手机", "下单时间"))
