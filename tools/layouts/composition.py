from orders_kit import *

CATEGORIES = [("Image_shangyi", "上衣"), ("Image_kuzhuang", "裤装"), ("Image_qunlei", "裙类"),
              ("Image_xiexue", "鞋靴"), ("Image_danpin", "单品")]


def requirement():
    fields = [("天气", "Label_tianqi1"), ("季节", "Label_jijie1"), ("场合", "Label_jiudian1"),
              ("风格", "Label_jiuhui1"), ("身份", "Label_zhuren1"), ("温度", "Label_wendu1")]
    children = [
        image("Image_head", [64, 130], [80, 80], "orders_avatar.png"),
        left_text("Label_name", 124, 148, "", 28, MAIN, width=260),
        left_text("Label_dingdanhao", 124, 110, "订单号", 22, SECONDARY),
        left_text("Label_dingdanhao1", 200, 110, "", 22, SECONDARY, width=480),
        separator("Image_line", 0),
    ]
    for i, (title, label) in enumerate(fields):
        x = 24 + (i % 3) * 232
        y = 60 - (i // 3) * 38
        children.append(left_text(label[:-1] + "_t", x, y, title, 22, GREY))
        children.append(left_text(label, x + 60, y, "", 22, MAIN, width=160))
    return panel("Panel_1", [0, 990], [720, 190], children, WHITE)


def garment_cell():
    return panel("Panel_1", [0, 0], [160, 204], [
        image("Image_yifu", [80, 102], [160, 204], "orders_cell.png"),
        image("Image_xiu", [134, 178], [40, 40], "orders_wearable.png"),
    ], layoutParameter=top_left(10, 10))


def composition():
    tabs = []
    for i, (name, title) in enumerate(CATEGORIES):
        tabs.append(image(name, [76 + i * 142, 35], [132, 56], "orders_tab.png", scale9=True,
                          capInsets=[20, 20, 100, 40], touchEnabled=True, children=[
                              text("Label_t", [66, 28], title, 26, GREY)]))
    bar = panel("Image_daohang", [0, 1180], [720, 100], [
        widget("Button", "Button_5", position=[50, 50], size=[100, 100], adaptSize=False,
               normal="nav_back.png"),
        text("Label_biaoti", [360, 50], "搭配服饰", 34, WHITE),
        text("Label_xiayibu", [640, 50], "下一步", 30, WHITE, touchEnabled=True),
    ], ACCENT)
    return root("Panel_chuandacaozuo", [
        requirement(),
        panel("Panel_zhaopian", [0, 500], [720, 480], [
            panel("Panel_renmo", [10, 0], [330, 480]),
            left_text("Label_yixuan", 360, 450, "已选服饰", 24, SECONDARY),
            panel("Panel_jiugongge", [350, 40], [360, 380], colour=BACKGROUND),
        ], WHITE),
        panel("Panel_caidan", [0, 420], [720, 70], tabs, WHITE),
        scroll("ScrollView_yishi", [95, 0], [530, 410], [garment_cell()]),
        bar,
    ])


write("2_NewUi_chuandacaozuo", composition())
