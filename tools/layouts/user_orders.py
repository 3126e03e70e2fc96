from orders_kit import *


def row_buttons():
    return [small_button("Button_1", [452, 40], "订单跟踪", primary=False),
            small_button("Button_2", [612, 40], "付款")]


def my_orders():
    styling = panel("Panel_1", [0, 0], [720, 200], [
        image("Image_head", [74, 130], [96, 96], "orders_avatar.png"),
        left_text("Label_name", 140, 150, "", 30, MAIN, width=300),
        left_text("Label_time_0", 140, 104, "", 22, SECONDARY, width=300),
        text("Label_zhuangtai", [640, 150], "", 26, ACCENT),
        left_text("Label_jiage_0", 24, 40, "", 28, ALERT, width=200),
        separator("Image_line", 0),
    ] + row_buttons(), WHITE, layoutParameter=top_left(0, 0), touchEnabled=True)
    service = panel("Panel_zhanghao", [0, 0], [720, 200], [
        left_text("Label_name", 24, 150, "", 30, MAIN, width=400),
        left_text("Label_time_0", 24, 104, "", 22, SECONDARY, width=300),
        text("Label_zhuangtai", [640, 150], "", 26, ACCENT),
        left_text("Label_jiage_0", 24, 40, "", 28, ALERT, width=200),
        separator("Image_line", 0),
        small_button("Button_1", [612, 40], "付款"),
        small_button("Button_2", [452, 40], "取消订单", primary=False),
    ], WHITE, layoutParameter=top_left(0, 200), touchEnabled=True)
    tabs = [text("Label_" + str(k), [90 + (k - 1) * 180, 45], title, 28,
                 ACCENT if k == 1 else "#808080", touchEnabled=True)
            for k, title in enumerate(["全部", "待付款", "进行中", "已完成"], start=1)]
    menu = panel("Panel_caidan", [0, 1090], [720, 90], tabs + [
        image("Image_15", [90, 4], [180, 6], "orders_timeline.png"),
        separator("Image_line", 0),
    ], WHITE)
    return root("Panel_wodedingdan", [
        scroll("ScrollView_main", [0, 110], [720, 980], [styling, service]),
        menu,
        nav_bar("我的订单"),
    ])


def value_row(name, y, title):
    return panel(name, [0, 0], [720, 80], [
        left_text("Label_title", 24, 40, title, 26, GREY),
        left_text("Label_xuanxiang", 180, 40, "", 26, MAIN, width=516),
        separator("Image_line", 0),
    ], WHITE, layoutParameter=top_left(0, y))


def order_detail():
    items = [
        panel("Panel_dingdan", [0, 0], [720, 140], [
            image("Image_head", [80, 70], [96, 96], "orders_avatar.png"),
            left_text("Label_fensi", 150, 90, "", 30, MAIN, width=340),
            left_text("Label_jiage", 150, 44, "", 28, ALERT, width=300),
        ], WHITE, layoutParameter=top_left(0, 0)),
        panel("Panel_dingdanxiangqing", [0, 0], [720, 150], [
            left_text("Label_t1", 24, 120, "下单时间", 24, GREY),
            left_text("Label_time", 180, 120, "", 24, MAIN, width=500),
            left_text("Label_t2", 24, 80, "订单号", 24, GREY),
            left_text("Label_num", 180, 80, "", 24, MAIN, width=500),
            left_text("Label_neirong", 24, 34, "", 28, ACCENT, width=672),
        ], WHITE, layoutParameter=top_left(0, 150)),
        value_row("Panel_yigui", 310, "衣柜"),
        value_row("Panel_jijie", 390, "季节"),
        value_row("Panel_changhe", 470, "场合"),
        value_row("Panel_fengge", 550, "风格"),
        value_row("Panel_shenfen", 630, "身份"),
        value_row("Panel_beizhu", 710, "备注"),
        # The reason takes the tracking row's place; a failed certification moves the tracking
        # row and the pictures 100 down.
        panel("Panel_2", [0, 0], [720, 100], [
            panel("Panel_jujueliyou", [0, 0], [720, 100], [
                left_text("Label_t", 24, 70, "原因", 24, GREY),
                left_text("Label_liyou", 24, 32, "", 24, ALERT, width=672),
            ]),
        ], WHITE, layoutParameter=top_left(0, 800), visible=False),
        panel("Panel_3", [0, 0], [720, 80], [
            left_text("Label_title", 24, 40, "订单跟踪", 28, MAIN),
            image("Image_more", [680, 40], [50, 50], "orders_more.png"),
        ], WHITE, layoutParameter=top_left(0, 800), touchEnabled=True),
        panel("Panel_zhaopian", [0, 0], [720, 420], [
            image("Image_zhenrenxiu", [570, 210], [260, 360], "orders_photo.png"),
        ], WHITE, layoutParameter=top_left(0, 890), visible=False),
    ]
    return root("Panel_dingdanxiangqing", [
        scroll("ScrollView_center", [0, 110], [720, 1070], items, inner=[720, 1220]),
        panel("Panel_quxiao", [0, 0], [720, 110], [
            button("Button_quxiao", [190, 55], "取消订单", (320, 88), primary=False),
            button("Button_fukuan", [530, 55], "付款", (320, 88)),
        ], WHITE, visible=False),
        panel("Panel_shanchu", [0, 0], [720, 110], [
            button("Button_shanchu", [360, 55], "删除订单", (600, 88)),
        ], WHITE, visible=False),
        nav_bar("订单详情"),
    ])


def track():
    header = panel("Panel_dingdan", [0, 0], [720, 216], [
        image("Image_head", [80, 140], [96, 96], "orders_avatar.png"),
        left_text("Label_name", 150, 160, "", 30, MAIN, width=400),
        left_text("Label_jiage_0", 150, 110, "", 28, ALERT, width=300),
        left_text("Label_time_0", 150, 60, "", 22, SECONDARY, width=400),
    ], WHITE, layoutParameter=top_left(0, 0))
    line = panel("Panel_1", [0, 0], [720, 130], [
        image("Image_head", [110, 65], [72, 72], "orders_avatar.png"),
        left_text("Label_neirong", 170, 80, "", 26, MAIN, width=520),
        left_text("Label_time", 170, 40, "", 22, SECONDARY, width=520),
    ], layoutParameter=top_left(0, 236))
    bar = panel("Panel_32", [0, 0], [6, 1070], colour="#D6B8E4",
                layoutParameter=top_left(40, 0))
    return root("Panel_genzhong", [
        scroll("ScrollView_center", [0, 0], [720, 1180], [bar, header, line]),
        nav_bar("订单跟踪"),
    ])


def chooser():
    return popup("Panel_main4", [720, 330], [
        button("Button_paizhao", [360, 270], "拍照", (600, 80), primary=False),
        button("Button_xiangce", [360, 170], "从相册选择", (600, 80), primary=False),
        button("Button_quxiao", [360, 70], "取消", (600, 80)),
    ], card_y=0)


def image_back():
    return root("Panel_huichuan", [
        text("Label_tishi", [360, 1130], "穿上搭配好的衣服，拍一张真人照片吧", 26, GREY),
        panel("Panel_zhaopian", [0, 240], [720, 850], [
            image("Image_zhenrenxiu", [360, 630], [300, 400], "orders_photo.png",
                  touchEnabled=True),
            text("Label_t", [360, 400], "搭配方案", 26, GREY),
            panel("Panel_zhaopian", [60, 0], [600, 380]),
        ], WHITE),
        widget("ImageView", "Image_shenqingrenzheng", position=[360, 120], size=[600, 88],
               adaptSize=False, texture="renzhen_2.png",
               children=[text("Label_t", [300, 44], "申请认证", 30, WHITE)]),
        nav_bar("回传真人秀"),
        chooser(),
    ])


def comment():
    stars = []
    for i in range(1, 6):
        stars.append(image("Image_%d_0" % i, [200 + (i - 1) * 80, 830], [56, 56],
                           "orders_star_off.png", touchEnabled=True))
        stars.append(image("Image_%d" % i, [200 + (i - 1) * 80, 830], [56, 56],
                           "orders_star_on.png"))
    field_box = panel("Panel_36", [24, 500], [672, 280], [
        scroll("ScrollView_neirong", [16, 40], [640, 230], [
            widget("TextField", "TextField_37", position=[0, 230], anchor=[0, 1], size=[640, 230],
                   text="", placeholder="", fontSize=26, textColor=MAIN, areaSize=[640, 230],
                   hAlign="left", vAlign="top", maxLength=150, maxLengthEnabled=True),
        ]),
        left_text("Label_38", 32, 240, "说说这次穿搭吧（150字以内）", 24, SECONDARY),
        text("Label_38_0", [620, 20], "0", 20, SECONDARY),
    ], WHITE)
    return root("Panel_pinglun", [
        panel("Panel_dingdan", [0, 1000], [720, 170], [
            image("Image_head", [80, 85], [96, 96], "orders_avatar.png"),
            left_text("Label_name", 150, 120, "", 30, MAIN, width=400),
            left_text("Label_jiage_0", 150, 80, "", 28, ALERT, width=300),
            left_text("Label_time_0", 150, 40, "", 22, SECONDARY, width=400),
        ], WHITE),
        left_text("Label_pingfen", 24, 830, "评分", 28, GREY),
    ] + stars + [
        field_box,
        image("Image_zhenrenxiu", [360, 300], [240, 320], "orders_photo.png", touchEnabled=True),
        button("Button_tijiao", [360, 70], "提交评论"),
        nav_bar("评论订单"),
        chooser(),
    ])


write("2_NewUi_wodedingdan", my_orders())
write("2_NewUi_dingdanxiangqing", order_detail())
write("2_NewUi_dingdangenzhong", track())
write("2_NewUi_huichuanzhenrenxiu", image_back())
write("2_NewUi_dingdanpinglun", comment())
