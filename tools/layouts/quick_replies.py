from orders_kit import *


def layout():
    row = panel("Panel_liyou1", [0, 0], [720, 90], [
        left_text("Label_neirong", 24, 45, "", 24, MAIN, width=672),
        separator("Image_line", 0),
    ], WHITE, touchEnabled=True)
    holder = panel("Panel_1", [0, 0], [720, 90], [row], layoutParameter=top_left(0, 0))
    return root("Panel_kuaijie", [
        scroll("ScrollView_center", [0, 0], [720, 1180], [holder]),
        nav_bar("快捷回复"),
    ])


write("2_NewUi_jujuedankuaijiexuanxiang", layout())
