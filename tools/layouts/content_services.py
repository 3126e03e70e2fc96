from content_kit import *

def caption_value(caption, label, y, x=24, value_x=None, font=26, value_color=MAIN):
    return [text("Label_c_" + label, caption, (x, y), font=font, color=SECOND, anchor=(0, 0.5)),
            text(label, "0", (value_x or x + 60, y), font=font, color=value_color, anchor=(0, 0.5))]

# --- 61: search
def search():
    celebrity = layout("Panel_1", size=(720, 180), bg=WHITE, layoutParameter=rel(), children=[
        image("Image_head", "home_avatar_default.png", (90, 90), (120, 120), adapt=False),
        text("Label_name", "", (170, 140), font=30, anchor=(0, 0.5)),
        *caption_value("粉丝", "Label_fensishu", 92, 170),
        *caption_value("购买", "Label_goumaishu", 92, 340),
        text("Label_jiage", "0", (620, 140), font=30, color=ALERT, anchor=(1, 0.5)),
        text("Label_yuan", "元/次", (696, 140), font=22, color=SECOND, anchor=(1, 0.5)),
        text("Label_mingyan", "", (170, 42), font=24, color=SECOND, anchor=(0, 0.5),
             area=(520, 34), halign="left"),
        sep("Image_sep", (0, 0))])
    stylist = layout("Panel_1", size=(720, 200), bg=WHITE, layoutParameter=rel(), children=[
        image("Image_head", "home_avatar_default.png", (90, 100), (120, 120), adapt=False),
        text("Label_name", "", (170, 160), font=30, anchor=(0, 0.5)),
        text("Label_fenggelei", "", (696, 160), font=22, color=ACCENT, anchor=(1, 0.5)),
        *caption_value("粉丝", "Label_fensishu", 116, 170),
        *caption_value("购买", "Label_goumaishu", 116, 320),
        *caption_value("评分", "Label_pingfenshu", 116, 470),
        text("Label_jiageshu", "0", (620, 50), font=28, color=ALERT, anchor=(1, 0.5)),
        text("Label_yuan", "元/次", (696, 50), font=22, color=SECOND, anchor=(1, 0.5)),
        text("Label_neirong", "", (170, 50), font=24, color=SECOND, anchor=(0, 0.5),
             area=(400, 34), halign="left"),
        sep("Image_sep", (0, 0))])
    user = layout("Panel_1", size=(720, 180), bg=WHITE, layoutParameter=rel(), children=[
        image("Image_head", "home_avatar_default.png", (90, 90), (120, 120), adapt=False),
        text("Label_name", "", (170, 130), font=30, anchor=(0, 0.5)),
        *caption_value("关注", "Label_guanzhushu", 64, 170),
        *caption_value("日记", "Label_rijishu", 64, 330),
        *caption_value("衣服", "Label_yiguishu", 64, 490),
        sep("Image_sep", (0, 0))])
    lists = [scroll(name, (0, 0), (720, 1100), layout_type="relative", visible=False,
                    children=[template])
             for name, template in [("ScrollView_mingren", celebrity), ("ScrollView_daren", stylist),
                                    ("ScrollView_yonghu", user)]]
    slots = []
    for i in range(8):
        slots.append(image("Image_" + str(i + 1), "search_chip.png",
                           (102 + (i % 4) * 172, 170 - (i // 4) * 84), (156, 64), adapt=False,
                           visible=False,
                           children=[text("Label_name", "", (78, 32), font=24, color=GREY)]))
    hot = layout("Panel_name", (0, 820), (720, 280), bg=WHITE, children=[
        text("Label_remen", "热门搜索", (24, 250), font=26, color=SECOND, anchor=(0, 0.5)),
        *slots])
    history = layout("Panel_sousuojilu", (0, 0), (720, 800), bg=WHITE, children=[
        sep("Image_sep", (0, 798)),
        text("Label_jilu", "搜索记录", (24, 760), font=26, color=SECOND, anchor=(0, 0.5)),
        scroll("ScrollView_18", (0, 110), (720, 610), layout_type="relative", children=[
            layout("Panel_1", size=(720, 90), layoutParameter=rel(), visible=False, children=[
                text("Label_name", "", (24, 45), font=28, anchor=(0, 0.5)),
                sep("Image_sep", (24, 0), 672)]),
            layout("Panel_2", size=(720, 90), layoutParameter=rel(), visible=False, children=[
                text("Label_name", "还没有搜索记录", (360, 45), font=26, color=SECOND)])]),
        text("Label_qingchujilu", "清除记录", (360, 55), font=28, color=ACCENT, touchEnabled=True)])
    tabs = [image("Image_ditu", "1_1.png", (360, 1140), (720, 80), adapt=False),
            text("Label_mingren", "名人", (120, 1140), font=30, touchEnabled=True),
            text("Label_daren", "达人", (360, 1140), font=30, touchEnabled=True),
            text("Label_yonghu", "粉丝", (600, 1140), font=30, touchEnabled=True)]
    bar = image("Image_sousuolan", "search_bar.png", (380, 1230), (500, 64), adapt=False,
                touchEnabled=True, children=[
        text("Label_sousuo", "搜索名人", (28, 32), font=26, color=SECOND, anchor=(0, 0.5)),
        image("Image_guangbiao", "search_cursor.png", (28, 32), (2, 36), visible=False),
        w("TextField", "TextField_sousuo", None, position=[28, 32], anchor=[0, 0.5],
          size=[444, 48], areaSize=[444, 48], fontSize=26, textColor=MAIN, hAlign="left",
          vAlign="center", placeholder="")])
    write("2_NewUi_Sousuo", root("Panel_sousuo", [
        hot, history, *lists, *tabs, nav("", back=True), bar,
        image("Image_sousuobiao", "home_search.png", (670, 1230), (100, 100), touchEnabled=True)]))

# --- 18: the order form
def order_form():
    def field(name, y, hint):
        return image(name, "UnActive.png", (360, y), (672, 88), adapt=False, touchEnabled=True,
                     children=[
            w("TextField", "TextField_1", None, position=[24, 44], anchor=[0, 0.5], size=[600, 56],
              areaSize=[600, 56], fontSize=28, textColor=MAIN, hAlign="left", vAlign="center",
              placeholder=""),
            text("Label_1", hint, (24, 44), font=28, color=SECOND, anchor=(0, 0.5))])
    center = scroll("ScrollView_center", (0, 0), (720, 1180), children=[
        layout("Panel_yingzi", (0, 780), (720, 380), bg=WHITE),
        image("Image_tu", "home_avatar_default.png", (360, 1010), (240, 240), adapt=False),
        text("Label_name", "", (360, 840), font=32),
        text("Label_c_shuliang", "照片数量（张）", (24, 720), font=26, color=SECOND, anchor=(0, 0.5)),
        field("Image_shuliang", 650, "请输入照片数量"),
        text("Label_c_weixin", "微信号（影子会通过微信联系你）", (24, 560), font=26, color=SECOND,
             anchor=(0, 0.5)),
        field("Image_weixinhao", 490, "请输入微信号"),
        primary("Button_29", (360, 300), "提交订单")])
    write("2_NewUi_xuanzeshuliang", root("Panel_xuanzeshuliang", [center, nav("填写订单")]))

# --- 19: the paid-photo order detail
def order_detail():
    def row(name, y, caption, value, height=100, value_color=MAIN):
        return layout(name, (0, y), (720, height), bg=WHITE, children=[
            text("Label_c", caption, (24, height / 2), font=28, color=GREY, anchor=(0, 0.5)),
            text(value, "", (696, height / 2), font=28, color=value_color, anchor=(1, 0.5)),
            sep("Image_sep", (0, 0))])
    write("NewUi_MingXing_158", root("Panel_yingzidingdan", [
        layout("Panel_yingzi", (0, 960), (720, 200), bg=WHITE, children=[
            image("Image_head", "home_avatar_default.png", (94, 100), (120, 120), adapt=False),
            text("Label_c", "影子摄影师", (180, 136), font=24, color=SECOND, anchor=(0, 0.5)),
            text("Label_name", "", (180, 84), font=32, anchor=(0, 0.5))]),
        row("Panel_danjia", 840, "单价", "Label_xuanxiang"),
        row("Panel_paizhao", 740, "照片数量（张）", "Label_num"),
        row("Panel_zongjia", 640, "总价（元）", "Label_147", value_color=ALERT),
        layout("Panel_dingdanxiangqing", (0, 400), (720, 220), bg=WHITE, children=[
            text("Label_c", "订单详情", (24, 186), font=28, color=GREY, anchor=(0, 0.5)),
            text("Label_c_num", "订单号：", (24, 120), font=26, color=SECOND, anchor=(0, 0.5)),
            text("Label_num", "", (140, 120), font=26, anchor=(0, 0.5)),
            text("Label_c_time", "下单时间：", (24, 60), font=26, color=SECOND, anchor=(0, 0.5)),
            text("Label_time", "", (156, 60), font=26, anchor=(0, 0.5))]),
        layout("Panel_quxiao", (0, 0), (720, 140), bg=WHITE, children=[
            sep("Image_sep", (0, 138)),
            text("Label_c", "实付", (24, 70), font=26, color=GREY, anchor=(0, 0.5)),
            text("Label_num", "￥0", (90, 70), font=32, color=ALERT, anchor=(0, 0.5)),
            button("Button_quxiao", (420, 70), (180, 72), "content_secondary.png", "取消订单",
                   ACCENT, 28),
            button("Button_fukuan", (610, 70), (180, 72), "content_primary.png", "付款", WHITE, 28)]),
        nav("订单详情")]))

# --- 16: the shadows of a city
def shadow_list():
    def info(caption, label, y):
        return [text("Label_c_" + label, caption, (264, y), font=24, color=SECOND, anchor=(0, 0.5)),
                text(label, "", (330, y), font=24, anchor=(0, 0.5))]
    row = layout("Panel_1", size=(720, 300), bg=WHITE, layoutParameter=rel(), children=[
        image("Image_head", "home_avatar_default.png", (134, 150), (220, 260), adapt=False),
        text("Label_name", "", (264, 262), font=32, anchor=(0, 0.5)),
        *info("爱好", "Label_aihaolei", 206),
        *info("星座", "Label_xingzuolei", 162),
        *info("理念", "Label_linianlei", 118),
        *info("评价", "Label_pinglunlei", 74),
        button("Button_qingtachuli", (610, 46), (180, 60), "content_primary.png", "请TA拍照",
               WHITE, 26)])
    empty = layout("Panel_center", (0, 0), (720, 1180), bg=BG, visible=False, children=[
        image("Image_kong", "shadow_empty.png", (360, 700), (160, 160)),
        text("Label_kong", "这个城市还没有影子摄影师", (360, 560), font=28, color=SECOND)])
    write("2_NewUi_fufeipaizhao2", root("Panel_fufeipaizhao2", [
        scroll("ScrollView_center", (0, 0), (720, 1180), layout_type="relative", children=[row]),
        empty,
        nav("", [text("Label_chengshi", "", (360, 50), font=34, color=WHITE)])]))

# --- 17: one shadow
def shadow_detail():
    def info(caption, label, y, area=None):
        return [text("Label_c_" + label, caption, (24, y), font=26, color=SECOND, anchor=(0, 0.5)
                     if not area else (0, 1)),
                text(label, "", (100, y), font=26, anchor=(0, 0.5) if not area else (0, 1),
                     area=area, halign="left" if area else None,
                     valign="top" if area else None)]
    write("2_NewUi_yingzixiangqing", root("Panel_yingzixiangqing", [
        layout("Panel_tu", (0, 600), (720, 560), bg=WHITE),
        image("Image_tu", "home_avatar_default.png", (360, 880), (400, 520), adapt=False),
        layout("Panel_info", (0, 200), (720, 380), bg=WHITE),
        text("Label_name", "", (360, 540), font=34),
        *info("爱好", "Label_aihaolei", 470),
        *info("星座", "Label_xingzuolei", 420),
        *info("理念", "Label_linianlei", 388, area=(596, 170)),
        primary("Button_qingtachulu", (360, 110), "请TA拍照"),
        nav("影子详情")]))

# --- 14: the city picker
def city_picker():
    letters = [text("Label_" + str(i + 1), chr(ord("A") + i), (30, 1150 - 43.5 * i), font=22,
                    color=ACCENT, touchEnabled=True) for i in range(26)]
    write("2_NewUi_xuanzechengshi", root("Panel_xuanzechengshi", [
        scroll("ScrollView_center", (0, 0), (660, 1180), children=[
            text("Label_1", "A", (20, 1140), font=26, color=SECOND, anchor=(0, 0)),
            layout("Panel_1", (0, 1000), (660, 90), bg=WHITE)]),
        layout("Panel_zimu", (660, 0), (60, 1180), bg=WHITE, children=letters),
        nav("", [text("Label_chengshi", "", (360, 50), font=34, color=WHITE)])]))

# --- 13: the shadow service page
def service():
    write("2_NewUi_yingzifuwu", root("Panel_yingzifuwu", [
        image("Image_banner", "shadow_banner.png", (360, 930), (672, 360), adapt=False),
        text("Label_jieshao", "影子是为你拍照的摄影师：选一个城市，挑一位喜欢的影子，"
             "约好时间，拍下真人秀照片。", (360, 640), font=26, color=GREY, area=(620, 120),
             halign="left", valign="center"),
        secondary("Button_fuwu", (360, 480), "联系影子客服"),
        primary("Button_paizhao", (360, 360), "付费拍照"),
        nav("影子服务", back=False)]))

# --- 46: the message centre
def messages():
    row = layout("Panel_1", size=(720, 224), bg=WHITE, layoutParameter=rel(), children=[
        image("Image_tu", "select1.png", (50, 182), (44, 44)),
        text("Label_name", "", (90, 182), font=24, color=SECOND, anchor=(0, 0.5)),
        image("Image_2", "message_dot.png", (690, 182), (16, 16), visible=False),
        text("Label_mingyan", "", (90, 146), font=28, anchor=(0, 1), area=(606, 120),
             halign="left", valign="top")])
    confirm = dim("Panel_main4", [
        layout("Panel_kuang", (110, 500), (500, 280), bg=WHITE, children=[
            text("Label_tishi", "确定删除选中的消息吗？", (250, 190), font=30),
            sep("Image_sep", (0, 100), 500),
            text("Label_quxiao", "取消", (125, 50), font=30, color=SECOND, touchEnabled=True),
            text("Label_queding", "删除", (375, 50), font=30, color=ALERT, touchEnabled=True)])])
    result = layout("Panel_shanchuchenggong", (160, 560), (400, 160), bg=MAIN,
                    backgroundOpacity=225, visible=False, children=[
        image("Image_shanchu", "message_deleted.png", (200, 100), (64, 64), children=[
            text("Label_shanchu", "删除成功", (32, -30), font=26, color=WHITE)]),
        text("Label_xiaoxi", "暂时没有消息", (200, 80), font=28, color=WHITE)])
    write("2_NewUi_xiaoxizhongxin", root("Panel_xiaoxizhongxin", [
        scroll("ScrollView_center", (0, 0), (720, 1180), layout_type="relative", children=[row]),
        nav("消息中心", [button("Button_4", (670, 50), (100, 100), "p5003-bn.png")]),
        result, confirm]))

# --- 111: one message
def message_detail():
    confirm = dim("Panel_main4", [
        layout("Panel_kuang", (110, 500), (500, 280), bg=WHITE, children=[
            text("Label_tishi", "确定删除这条消息吗？", (250, 190), font=30),
            sep("Image_sep", (0, 100), 500),
            text("Label_quxiao", "取消", (125, 50), font=30, color=SECOND, touchEnabled=True),
            text("Label_queding", "删除", (375, 50), font=30, color=ALERT, touchEnabled=True)])])
    write("2_NewUi_xiaoxizhongxin_xiangqing", root("Panel_xiaoxixiangqing", [
        layout("Panel_1", (24, 480), (672, 660), bg=WHITE, children=[
            text("Label_name", "", (24, 620), font=24, color=SECOND, anchor=(0, 0.5)),
            sep("Image_sep", (24, 584), 624),
            text("Label_mingyan", "", (24, 560), font=28, anchor=(0, 1), area=(624, 530),
                 halign="left", valign="top")]),
        nav("消息详情", [button("Button_4", (670, 50), (100, 100), "P5005_03.png")]),
        confirm]))

search(); order_form(); order_detail(); shadow_list(); shadow_detail(); city_picker(); service()
messages(); message_detail()
