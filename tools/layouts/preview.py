from orders_kit import *


def value_row(name, y, title):
    return panel(name, [0, 0], [720, 78], [
        left_text("Label_title", 24, 39, title, 28, GREY),
        left_text("Label_xuanxiang", 200, 39, "", 28, MAIN, width=496),
        separator("Image_line", 0),
    ], WHITE, layoutParameter=top_left(0, y))


def pictures_row(name, y, title, count):
    pictures = [image("Image_" + str(k), [94 + (k - 1) * 160, 80], [140, 140], "orders_cell.png")
                for k in range(1, count + 1)]
    return panel(name, [0, 0], [720, 210], [
        left_text("Label_title", 24, 185, title, 28, GREY),
        panel("Panel_fushi", [0, 0], [720, 160], pictures),
    ], WHITE, layoutParameter=top_left(0, y))


def preview():
    rows = [
        left_text("Label_shijian", 24, 0, "", 30, MAIN, layoutParameter=top_left(24, 20)),
        value_row("Panel_tianqi", 70, "季节"),
        value_row("Panel_jijie", 148, "场合"),
        value_row("Panel_shijian", 226, "风格"),
        value_row("Panel_changhe", 304, "天气"),
        value_row("Panel_fengge", 382, "温度"),
        value_row("Panel_shenfen", 460, "身份"),
        value_row("Panel_beizhu", 538, "备注"),
        pictures_row("Panel_yincangfushi", 630, "隐藏的衣饰", 3),
        pictures_row("Panel_youxuanfushi", 850, "优选衣饰", 2),
    ]
    rows[0]["anchor"] = [0, 1]
    return root("Panel_yulan", [
        scroll("ScrollView_mian", [0, 110], [720, 1070], rows, inner=[720, 1070]),
        panel("Panel_tijiao", [0, 0], [720, 110], [
            image("Image_bg", [360, 55], [600, 88], "orders_btn_primary.png", scale9=True,
                  capInsets=[20, 20, 8, 8]),
            widget("Text", "Label_quan", position=[360, 55], text="提交订单", fontSize=30,
                   textColor=WHITE, areaSize=[600, 88], hAlign="center", vAlign="center"),
        ], WHITE),
        nav_bar("需求预览"),
    ])


def submitted():
    return root("Panel_yitijiao", [
        panel("Panel_tijiaozhifu", [24, 560], [672, 520], [
            image("Image_ok", [336, 420], [120, 120], "orders_submitted.png"),
            text("Label_tishi", [336, 320], "订单已提交，请尽快付款", 32, MAIN),
            text("Label_dingdanhao", [336, 250], "订单号：", 26, GREY),
            text("Label_jine", [336, 200], "应付金额：", 28, ALERT),
            widget("ImageView", "Image_2", position=[336, 90], size=[600, 88], adaptSize=False,
                   texture="orders_btn_primary.png", scale9=True, capInsets=[20, 20, 8, 8],
                   children=[text("Label_fukuan", [300, 44], "去付款", 30, WHITE)]),
        ], WHITE),
        nav_bar("已提交订单"),
    ])


write("2_NewUi_dingdanyulan", preview())
write("2_NewUi_yitijiaodingdan", submitted())
