"""Writes every layout file of the business screens: python3 tools/layouts/business_layouts.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from business_kit import *  # noqa: E402,F403


# --- shop entry and menus ---------------------------------------------------------------------

def entry_card(name, y, title, lines, icon):
    return widget("Button", name, position=[360, y], size=[672, 300], adaptSize=False,
                  normal="biz_card.png", pressed="biz_card_down.png", scale9=True,
                  capInsets=[20, 20, 20, 20], children=[
                      image("Image_icon", [100, 150], [96, 96], icon),
                      left_text("Label_title", 180, 200, title, 34, MAIN),
                      left_text("Label_desc", 180, 120, lines, 24, SECONDARY, width=460),
                      arrow("Image_arrow", 630, 150),
                  ])


def open_a_shop():
    return root("Panel_kaidian", [
        nav_bar("开店铺"),
        left_text("Label_intro", 24, 1130, "选择你要开的店铺", 28, GREY),
        entry_card("Button_mingren", 910, "申请成为名人", "明星、网红、时尚博主\n为粉丝提供专属穿搭建议",
                   "biz_icon_star.png"),
        entry_card("Button_ziliao", 580, "申请成为达人", "专业搭配师\n完成认证后开店接单",
                   "biz_icon_hanger.png"),
        hint("Label_note", 24, 380, "提交申请后，我们将在1-3个工作日内完成审核", 672),
    ])


def shop_menu():
    rows = [("Panel_1", "订单管理", "biz_icon_orders.png"),
            ("Panel_2", "子账号管理", "biz_icon_person.png"),
            ("Panel_3", "粉丝秀管理", "biz_icon_fans.png"),
            ("Panel_4", "店铺设置", "biz_icon_hanger.png")]
    children = [nav_bar("我的达人店铺")]
    for index, (name, title, icon) in enumerate(rows):
        children.append(menu_row(name, 1040 - index * 120, title, icon, height=120))
    return root("Panel_dianpu", children)


def about_celebrity():
    body = ("名人是Trevolune上有影响力的时尚人物。\n\n"
            "成为名人后，你可以：\n"
            "· 拥有自己的名人主页和展示照片\n"
            "· 接受粉丝的穿搭请求，设置穿搭价格\n"
            "· 管理粉丝秀，与粉丝互动\n"
            "· 创建子账号，让助理协助打理")
    return root("Panel_shuoming", [
        nav_bar("我是名人"),
        panel("Panel_text", [24, 740], [672, 400], [
            left_text("Label_body", 24, 200, body, 28, MAIN, width=624),
        ], WHITE),
        widget("Button", "Button_tijiao", position=[360, 630], size=[600, 88], adaptSize=False,
               normal="biz_btn_primary.png", pressed="biz_btn_primary_down.png", title="申请成为名人",
               titleColor=WHITE, titleFontSize=30, scale9=True, capInsets=[20, 20, 20, 20]),
    ])


def celebrity_my_page():
    def tile(name, x, y, title, icon):
        return widget("ImageView", name, position=[x, y], size=[320, 220], adaptSize=False,
                      texture="biz_card.png", scale9=True, capInsets=[20, 20, 20, 20],
                      touchEnabled=True, children=[
                          image("Image_icon", [160, 130], [80, 80], icon),
                          text("Label_title", [160, 50], title, 28, MAIN),
                      ])
    return root("Panel_wode", [
        nav_bar("我的", [nav_action("Button_4", "消息")]),
        panel("Panel_head", [0, 930], [720, 250], [
            # The page shows no photo: a badge with the celebrity star stands for the centre.
            widget("ImageView", "Image_badge", position=[110, 125], size=[140, 140],
                   adaptSize=False, texture="biz_badge.png", children=[
                       image("Image_star", [70, 70], [80, 80], "biz_icon_star.png"),
                   ]),
            left_text("Label_title", 210, 150, "名人中心", 34, WHITE),
            left_text("Label_desc", 210, 96, "管理你的资料、子账号和账户", 24, WHITE),
        ], "#C08AD8"),
        tile("Image_ziliao", 190, 760, "资料管理", "biz_icon_person.png"),
        tile("Image_zizhanghao", 530, 760, "子账号管理", "biz_icon_fans.png"),
        tile("Image_zhanghu", 190, 510, "我的账户", "biz_icon_heart.png"),
        tile("Image_xitongshezhi", 530, 510, "系统设置", "biz_icon_compass.png"),
    ])


# --- stylist certification --------------------------------------------------------------------

def row_with_status(name, y, caption, status):
    return panel(name, [0, y], [720, 110], [
        left_text("Label_caption", 24, 55, caption, 30, MAIN),
        right_text("Label_neirong", 630, 55, status, 26, SECONDARY, width=300),
        arrow("Btn_zhuan", 676, 55),
        image("Image_62", [676, 55], [48, 48], "wancheng.png", visible=False),
        separator("Image_separator", 0),
    ], WHITE, touchEnabled=True)


def photo_slot(name, x, caption):
    # The caption is the box's neighbour below it, so a picked photo scaled into the box leaves it
    # as it is.
    return [
        widget("ImageView", name, position=[x, 630], size=[300, 220], adaptSize=False,
               texture="biz_photo_box.png", touchEnabled=True),
        text(name + "_caption", [x, 490], caption, 26, ACCENT),
    ]


def photo_source(name):
    return panel(name, [0, 0], [720, 1280], [
        panel("Panel_sheet", [0, 0], [720, 360], [], WHITE, touchEnabled=True),
        button("Button_paizhao", [360, 290], "拍照", primary=False),
        button("Button_xiangce", [360, 190], "从相册选择", primary=False),
        button("Button_quxiao", [360, 70], "取消"),
    ], "#000000", backgroundOpacity=128, touchEnabled=True, visible=False, zOrder=10)


def become_stylist():
    profile = panel("Panel_ziliao", [0, 0], [720, 1070], [
        caption_field("Panel_xingming", 960, "真实姓名", max_length=20),
        caption_field("Panel_shenfenzheng", 860, "身份证号", max_length=18),
        left_text("Label_photos", 24, 800, "上传证件照片", 28, MAIN),
        widget("Text", "Label_biaozhun", position=[696, 800], text="照片标准", fontSize=26,
               textColor=ACCENT, anchor=[1, 0.5], touchEnabled=True),
        *photo_slot("Image_zhengjian", 190, "手持身份证照片"),
        *photo_slot("Image_banshen", 530, "本人半身照片"),
        hint("Label_note", 24, 420, "照片须清晰可辨，仅用于身份审核", 672),
        photo_source("Panel_main4"),
    ])
    security = panel("Panel_anquan1_2", [0, 0], [720, 1070], [
        caption_field("Panel_shoujihao", 960, "手机号码", max_length=11),
        caption_field("Panel_yanzhengma", 860, "验证码", max_length=6, field_width=260, extra=[
            widget("Button", "Button_158", position=[600, 50], size=[190, 70], adaptSize=False,
                   normal="biz_btn_secondary.png", pressed="biz_btn_secondary_down.png",
                   title="获取验证码", titleColor=ACCENT, titleFontSize=24, scale9=True,
                   capInsets=[20, 20, 20, 20]),
        ]),
        hint("Label_note", 24, 810, "验证码将发送到你绑定的手机号码", 672),
    ], visible=False)
    pay = panel("Panel_anquan1", [0, 0], [720, 1070], [
        row_with_status("Panel_zhifumima", 940, "支付密码", "未设置"),
        row_with_status("Panel_yinhangka", 830, "银行卡", "未绑定"),
        hint("Label_note", 24, 780, "达人收入将结算到你绑定的银行卡", 672),
    ], visible=False)
    notice = card_popup("Panel_main2", "Panel_tanchukuang", (600, 420), [
        text("Label_liyou", [300, 360], "绑定须知", 32, MAIN),
        left_text("Label_text", 40, 230,
                  "请绑定持卡人为本人的银行卡。\n银行卡用于达人收入结算，\n提交后如需更换请联系客服。",
                  26, GREY, width=520),
        image_button("Image_2", [300, 70], "我知道了"),
    ])
    success = card_popup("Panel_main3", "Panel_tanchukuang", (600, 400), [
        text("Label_liyou", [300, 340], "", 32, MAIN),
        text("Label_text", [300, 220], "申请已提交，我们将在1-3个\n工作日内完成审核", 26, GREY,
             areaSize=[520, 80], hAlign="center", vAlign="center"),
        image_button("Image_2", [300, 70], "确定"),
    ])
    return root("Panel_zuodaren", [
        profile, security, pay,
        panel("Panel_caidan", [0, 1080], [720, 100], [
            step_caption("Label_ziliao", 180, 50, "填写资料", True),
            step_caption("Label_anquan", 540, 50, "安全验证"),
            panel("Image_line", [60, 0], [240, 4], colour=ACCENT),
            separator("Image_separator", 0),
        ], WHITE),
        button("Button_xiayibu", [360, 150], "下一步"),
        nav_bar("我要做达人"),
        notice, success,
    ])


def password_row(name, y, caption):
    boxes = []
    for i in range(1, 7):
        boxes.append(widget("ImageView", "Image_%d" % i, position=[52 + (i - 1) * 104, 50],
                            size=[92, 92], adaptSize=False, texture="biz_pwd_box.png",
                            children=[widget("TextField", "TextField_num", position=[46, 46],
                                             size=[80, 80], adaptSize=False, text="",
                                             placeholder="", fontSize=48, textColor=MAIN,
                                             areaSize=[80, 80], hAlign="center",
                                             vAlign="center")]))
    return panel(name, [0, y], [720, 200], [
        left_text("Label_caption", 24, 170, caption, 28, GREY),
        panel("Panel_mima", [48, 20], [624, 100], boxes),
    ])


def pay_password_panel():
    return root("Panel_shezhifumima", [
        password_row("Panel_1", 940, "请设置6位数字支付密码"),
        password_row("Panel_1_0", 720, "请再次输入支付密码"),
        hint("Label_note", 24, 680, "支付密码用于账户余额的收支，请牢记", 672),
        nav_bar("设置支付密码", [nav_action("Label_xiayibu", "完成")]),
    ], colour=BACKGROUND) | {"touchEnabled": True}


def bank_card_panel():
    bank_row = panel("Panel_1", [0, 0], [600, 61], [
        left_text("Label_neirong", 24, 30, "", 28, MAIN, width=480),
        image("Btn_zhuan", [560, 30], [36, 36], "biz_check.png"),
        separator("Image_separator", 0, 600),
    ], WHITE, touchEnabled=True, layoutParameter=top_left(0, 20))
    form = panel("Panel_leixing", [0, 0], [720, 1180], [
        caption_field("Panel_shoujihao", 1060, "持卡人", max_length=20, field_width=380, extra=[
            widget("ImageView", "Image_33", position=[660, 50], size=[44, 44], adaptSize=False,
                   texture="biz_help.png", touchEnabled=True,
                   children=[text("Label_q", [22, 22], "?", 26, WHITE)]),
        ]),
        caption_field("Panel_yanzhengma", 960, "卡号", max_length=19),
        panel("Panel_kaleixing", [0, 860], [720, 100], [
            left_text("Label_caption", 24, 50, "银行", 28, MAIN),
            widget("TextField", "TextField_1", position=[220, 50], size=[420, 80],
                   adaptSize=False, anchor=[0, 0.5], text="", placeholder="请选择银行",
                   fontSize=28, textColor=MAIN, areaSize=[420, 80], hAlign="left",
                   vAlign="center", touchEnabled=False),
            arrow("Image_arrow", 680, 50),
            separator("Image_separator", 0),
        ], WHITE, touchEnabled=True),
        check_box("CheckBox_67", [48, 790]),
        widget("Text", "Label_xieyi", position=[84, 790], anchor=[0, 0.5],
               text="我已阅读并同意《银行卡绑定协议》", fontSize=24, textColor=GREY,
               touchEnabled=True),
    ])
    bank_list = scroll("ScrollView_73", [60, 300], [600, 540], [bank_row],
                       backgroundColor=WHITE)
    bank_list["visible"] = False
    bank_list["zOrder"] = 5
    help_card = card_popup("Panel_main2", "Panel_tanchukuang", (600, 400), [
        text("Label_liyou", [300, 340], "持卡人说明", 32, MAIN),
        left_text("Label_text", 40, 220, "为保证资金安全，只能绑定\n认证本人名下的银行卡。", 26, GREY,
                  width=520),
        image_button("Image_2", [300, 70], "知道了"),
    ])
    return root("Panel_tianjiayinhangka", [
        form,
        bank_list,
        nav_bar("添加银行卡", [nav_action("Label_xiayibu", "确定")]),
        help_card,
    ]) | {"touchEnabled": True}


# --- celebrity application --------------------------------------------------------------------

def celebrity_application():
    fields = [("Panel_xingming", "姓名"), ("Panel_yiming", "艺名"),
              ("Panel_shenfenzheng", "身份证号"), ("Panel_leixing", "名人类型"),
              ("Panel_shoujihao", "手机号码"), ("Panel_zhanghao", "公众账号")]
    children = []
    for index, (name, caption) in enumerate(fields):
        children.append(caption_field(name, 1080 - index * 90, caption, "TextField_xuanxiang",
                                      height=90, max_length=30))
    children.append(left_text("Label_jingli", 24, 500, "过往经历（至少填写一项）", 26, GREY))
    for slot in range(1, 5):
        children.append(panel("Panel_%d" % slot, [0, 470 - slot * 90], [720, 90], [
            widget("TextField", "TextField_xuanxiang", position=[24, 45], size=[620, 70],
                   adaptSize=False, anchor=[0, 0.5], text="", placeholder="", fontSize=28,
                   textColor=MAIN, areaSize=[620, 70], hAlign="left", vAlign="center"),
            hint("Label_1", 24, 45, "点击填写第%d项经历" % slot, 600, 26),
            arrow("Image_arrow", 680, 45),
            separator("Image_separator", 0),
        ], WHITE, touchEnabled=True))
    children.append(button("Button_tijiao", [360, 60], "提交申请"))
    # The editor covers the form; the bar stays on top, so its finish action shows with it.
    children.append(panel("Panel_guowangjingli", [0, 0], [720, 1180], [
        caption_field("Panel_zhengmingren", 1060, "证明人", "TextField_mima", max_length=20),
        caption_field("Panel_lianxifangshi", 960, "联系方式", "TextField_mima", max_length=11),
        left_text("Label_caption", 24, 920, "经历描述", 28, MAIN),
        panel("Panel_kuang", [24, 560], [672, 330], [
            widget("TextField", "TextField_kuang", position=[336, 165], size=[624, 300],
                   adaptSize=False, text="", placeholder="请描述这段经历", fontSize=28,
                   textColor=MAIN, areaSize=[624, 300], hAlign="left", vAlign="top",
                   maxLength=200, maxLengthEnabled=True),
        ], WHITE),
        hint("Label_note", 24, 520, "证明人须能为这段经历作证，联系方式为11位手机号码", 672),
    ], BACKGROUND, touchEnabled=True, visible=False))
    children.append(nav_bar("申请成为名人", [nav_action("Label_finish", "完成")]))
    return root("Panel_shenqing", children)


# --- shop profile -----------------------------------------------------------------------------

def hour_picker(picker_height, bottom):
    row = panel("Panel_1", [0, 0], [720, 80], [
        text("Label_87", [360, 40], "1", 30, MAIN),
        separator("Image_separator", 0),
    ], WHITE, layoutParameter=top_left(0, 0))
    bar_y = picker_height - 45
    return panel("Panel_shijiankuang", [0, 0], [720, picker_height], [
        panel("Panel_bar", [0, picker_height - 90], [720, 90], [
            text("Label_title", [360, 45], "选择小时数", 30, MAIN),
            separator("Image_separator", 0),
        ], WHITE),
        image("Image_cuo", [60, bar_y], [60, 60], "biz_cross.png", touchEnabled=True),
        image("Image_dui", [660, bar_y], [60, 60], "biz_tick.png", touchEnabled=True),
        scroll("ScrollView_time", [0, bottom], [720, picker_height - 90 - bottom], [row]),
    ], WHITE, touchEnabled=True, visible=False, zOrder=10,
        layoutParameter=bottom_left(0, 0))


def style_picker():
    cells = []
    for k in range(1, 17):
        column = (k - 1) % 4
        line = (k - 1) // 4
        cells.append(widget("ImageView", "Image_%d" % k,
                            position=[96 + column * 176, 560 - line * 90], size=[150, 64],
                            adaptSize=False, texture="icon2.png", touchEnabled=True,
                            children=[text("Label_neirong", [75, 32], "", 24, "#A6A6A6")]))
    cells.append(button("Button_queding", [360, 90], "确定"))
    return panel("Panel_fengge", [0, 0], [720, 1280], [
        widget("ScrollView", "ScrollView_fengge", position=[0, 0], size=[720, 650],
               direction="vertical", innerSize=[720, 650], clipping=True,
               backgroundColor=WHITE, children=cells),
        panel("Panel_title", [0, 650], [720, 90], [
            text("Label_title", [360, 45], "擅长风格（可多选）", 30, MAIN),
            separator("Image_separator", 0),
        ], WHITE),
    ], "#000000", backgroundOpacity=128, touchEnabled=True, visible=False, zOrder=10)


def shop_profile():
    head = panel("Panel_1", [0, 960], [720, 220], [
        image("Image_head", [110, 110], [140, 140], "biz_head_default.png"),
        left_text("Label_name", 210, 150, "", 32, WHITE),
        left_text("Label_fans_caption", 210, 80, "粉丝", 24, WHITE),
        left_text("Label_fensishu", 270, 80, "", 24, WHITE),
        left_text("Label_buy_caption", 400, 80, "购买", 24, WHITE),
        left_text("Label_goumaishu", 460, 80, "", 24, WHITE),
    ], "#C08AD8")
    past = panel("Panel_kuang", [24, 250], [672, 180], [
        left_text("Label_caption", 24, 150, "闪亮过往", 28, MAIN),
        widget("TextField", "TextField_kuang", position=[336, 70], size=[624, 110],
               adaptSize=False, text="", placeholder="", fontSize=26, textColor=GREY,
               areaSize=[624, 110], hAlign="left", vAlign="top"),
        right_text("Label_38", 648, 150, "0/30", 22, SECONDARY, width=120),
        right_text("Label_38_0", 648, 24, "", 22, SECONDARY, width=120),
    ], WHITE, touchEnabled=True)
    return root("Panel_dianpushezhi", [
        nav_bar("店铺设置"),
        head,
        value_row("Panel_dianpuguanggao", 860, "店铺广告", "Label_1"),
        value_row("Panel_huifushijian", 760, "回复时间", "Label_1", unit="小时"),
        value_row("Panel_caozuoshijian", 660, "操作时间", "Label_1", unit="小时"),
        value_row("Panel_jiage", 560, "穿搭价格", "Label_81", unit="元"),
        value_row("Panel_shanchangfengge", 460, "擅长风格", "Label_1"),
        past,
        button("Button_baocun", [360, 110], "保存"),
        hour_picker(760, 0),
        style_picker(),
    ]) | {"layoutType": "relative"}


# --- fan comments -----------------------------------------------------------------------------

def fan_comments():
    # The stars follow the score on its line.
    stars = [image("Image_%d_1" % k, [350 + (k - 1) * 38, 100], [32, 32], "biz_star.png",
                   visible=False) for k in range(1, 6)]
    details = panel("Panel_1_1", [24, 14], [672, 210], [
        image("Image_tu", [90, 105], [160, 190], "biz_outfit_box.png"),
        left_text("Label_dingdanhao", 190, 180, "订单号：", 22, SECONDARY),
        left_text("Label_dingdanhao1", 280, 180, "", 22, SECONDARY, width=380),
        left_text("Label_shijian1", 190, 140, "", 22, SECONDARY, width=220),
        left_text("Label_pingfen", 190, 100, "评分：", 24, GREY),
        left_text("Label_pingfen1", 260, 100, "", 24, ALERT),
        # The comment hangs from below the score, on up to two lines.
        text("Label_pingyu1", [190, 80], "", 26, MAIN, anchor=[0, 1], areaSize=[460, 72],
             hAlign="left", vAlign="top"),
    ] + stars, BACKGROUND)
    row = panel("Panel_1", [0, 0], [720, 290], [
        image("Image_head", [64, 257], [56, 56], "biz_head_default.png"),
        left_text("Label_name", 110, 257, "", 28, MAIN, width=560),
        details,
    ], WHITE, layoutParameter=top_left(0, 30))
    return root("Panel_pinglun", [
        scroll("ScrollView_center", [0, 0], [720, 1180], [row]),
        widget("ImageView", "Image_daohang", position=[360, 1230], size=[720, 100],
               adaptSize=False, texture="biz_nav.png", children=[
                   widget("Button", "Button_5", position=[50, 50], size=[100, 100],
                          adaptSize=False, normal="nav_back.png"),
                   text("Label_biaoti", [360, 50], "粉丝评论", 34, WHITE),
               ]),
    ])


# --- celebrity profile manager ----------------------------------------------------------------

def celebrity_profile():
    shows = []
    for i in range(1, 7):
        column = (i - 1) % 3
        line = (i - 1) // 3
        shows.append(widget("ImageView", "Image_%d" % i,
                            position=[150 + column * 210, 850 - line * 200], size=[180, 180],
                            adaptSize=False, texture="biz_show_box.png", touchEnabled=True))
    head = panel("Panel_mingren", [0, 1000], [720, 180], [
        image("Image_head", [100, 90], [130, 130], "biz_head_default.png", touchEnabled=True),
        left_text("Label_name", 190, 120, "", 32, WHITE),
        left_text("Label_fans_caption", 190, 60, "粉丝", 24, WHITE),
        left_text("Label_fensishu", 250, 60, "", 24, WHITE),
        left_text("Label_order_caption", 380, 60, "订单", 24, WHITE),
        left_text("Label_goumaishu", 440, 60, "", 24, WHITE),
        right_text("Label_change", 696, 120, "点击头像更换", 22, WHITE, width=200),
    ], "#C08AD8")
    price = value_row("Panel_jiage", 190, "穿搭价格", "Label_81", height=90,
                      extra=[right_text("Label_81_0", 420, 45, "元/次", 24, SECONDARY,
                                        width=100)])
    source = panel("Panel_main4", [0, 0], [720, 1280], [
        panel("Panel_sheet", [0, 0], [720, 260], [], WHITE, touchEnabled=True),
        button("Button_tousu", [360, 190], "从相册选择", primary=False),
        button("Button_quxiao", [360, 70], "取消"),
    ], "#000000", backgroundOpacity=128, touchEnabled=True, visible=False, zOrder=10)
    return root("Panel_ziliaoguanli", [
        nav_bar("资料管理", [nav_action("Button_4", "消息")]),
        head,
        left_text("Label_shows", 24, 970, "展示照片（最多6张，点击更换）", 24, GREY),
    ] + shows + [
        value_row("Panel_maikefeng", 460, "麦克风", "Label_1", height=90),
        value_row("Panel_huifushijian", 370, "回复时间", "Label_1", unit="小时", height=90),
        value_row("Panel_caozuoshijian", 280, "操作时间", "Label_1", unit="小时", height=90),
        price,
        button("Button_baocun", [360, 95], "保存"),
        hour_picker(1000, 0),
        source,
    ]) | {"layoutType": "relative"}


# --- sub-accounts -----------------------------------------------------------------------------

def sub_account_list():
    row = panel("Panel_1", [0, 0], [720, 120], [
        image("Image_icon", [64, 60], [64, 64], "biz_icon_person.png"),
        left_text("Label_fensishu", 120, 76, "", 30, MAIN),
        left_text("Label_caption", 120, 34, "注册时间", 22, SECONDARY),
        left_text("Label_goumaishu", 220, 34, "", 22, SECONDARY, width=300),
        widget("ImageView", "Image_shanchu", position=[630, 60], size=[120, 64],
               adaptSize=False, texture="biz_delete.png", touchEnabled=True, visible=False,
               children=[text("Label_title", [60, 32], "删除", 26, WHITE)]),
        separator("Image_separator", 0),
    ], WHITE, touchEnabled=True, layoutParameter=top_left(0, 0))
    # The card is drawn first; its texts and actions are the dimmed panel's own children.
    confirm = panel("Panel_main3", [0, 0], [720, 1280], [
        panel("Panel_card", [80, 490], [560, 300], [
            text("Label_text", [280, 210], "确定删除这个子账号吗？", 30, MAIN),
            separator("Image_separator", 100, 560),
        ], WHITE, touchEnabled=True),
        widget("Text", "Label_quxiao", position=[220, 540], text="取消", fontSize=30,
               textColor=GREY, areaSize=[280, 100], hAlign="center", vAlign="center",
               touchEnabled=True),
        widget("Text", "Label_shanchu", position=[500, 540], text="删除", fontSize=30,
               textColor=ALERT, areaSize=[280, 100], hAlign="center", vAlign="center",
               touchEnabled=True),
    ], "#000000", backgroundOpacity=128, touchEnabled=True, visible=False)
    return root("Panel_zizhanghao", [
        hint("Label_note", 24, 1150, "点击查看权限，长按显示删除", 672),
        scroll("ScrollView_mian", [0, 0], [720, 1120], [row]),
        nav_bar("子账号管理", [nav_action("Button_4", "添加")]),
        confirm,
    ])


def sub_account_notice():
    terms = ("1. 子账号是店铺的员工账号，可协助你打理店铺。\n\n"
             "2. 每个子账号绑定一个手机号码，使用该号码和密码登录。\n\n"
             "3. 你可以随时为子账号授予或收回权限，子账号只能使用被授予的功能。\n\n"
             "4. 子账号的收入归属主账号，子账号无法提现。\n\n"
             "5. 删除子账号后，该账号将无法再登录。")
    return root("Panel_xuzhi", [
        panel("Panel_text", [24, 420], [672, 720], [
            text("Label_title", [336, 670], "创建子账号须知", 32, MAIN),
            left_text("Label_body", 24, 330, terms, 26, GREY, width=624),
        ], WHITE),
        check_box("CheckBox_25", [48, 360]),
        widget("Text", "Label_xieyi", position=[84, 360], anchor=[0, 0.5],
               text="我已阅读并同意", fontSize=26, textColor=GREY, touchEnabled=True),
        widget("Text", "Label_xieyi2", position=[270, 360], anchor=[0, 0.5],
               text="《子账号服务协议》", fontSize=26, textColor=ACCENT, touchEnabled=True),
        nav_bar("创建子账号", [nav_action("Label_chuangjian", "创建")]),
    ])


def account_fields(with_countdown_label):
    code_button = widget("Button", "Button_yanzhengma", position=[560, 520], size=[200, 80],
                         adaptSize=False, normal="biz_btn_secondary.png",
                         pressed="biz_btn_secondary_down.png", scale9=True,
                         capInsets=[20, 20, 20, 20])
    if with_countdown_label:
        code_button["children"] = [text("Label_yanzhengma", [100, 40], "获取验证码", 26,
                                        ACCENT)]
    else:
        code_button["title"] = "获取验证码"
        code_button["titleColor"] = ACCENT
        code_button["titleFontSize"] = 26
    return [
        left_text("Label_zhanghao", 60, 950, "子账号（手机号码）", 26, GREY),
        form_box("Image_zhanghao", [360, 890], tip="请输入11位手机号码", max_length=11),
        left_text("Label_mima", 60, 810, "登录密码", 26, GREY),
        form_box("Image_mima", [360, 750], tip="请输入密码（最多16位）", max_length=16,
                 password=True),
        form_box("Image_chongfumima", [360, 650], tip="请再次输入密码", max_length=16,
                 password=True),
        left_text("Label_yanzheng", 60, 580, "短信验证码", 26, GREY),
        form_box("Image_yanzhengma", [220, 520], size=(320, 80), tip="6位验证码",
                 max_length=6),
        code_button,
    ]


RIGHTS = [("Panel_bianji", "编辑资料", "修改店铺资料和展示信息"),
          ("Panel_jieshou", "接单/拒单", "接受或拒绝用户的穿搭订单"),
          ("Panel_dapei", "订单穿搭", "为订单搭配衣服并提交"),
          ("Panel_renzheng", "订单认证", "认证已完成订单的真人秀"),
          ("Panel_fensixiuguanli", "粉丝秀管理", "置顶和管理粉丝秀")]


def rights_panel(name, rows, extra=(), top=1180, height=1000, visible=False):
    children = [left_text("Label_tip", 24, height - 40, "为子账号开启可使用的功能", 26, GREY)]
    for index, (panel_name, title, description) in enumerate(rows):
        children.append(switch_row(panel_name, title, description, 80 + index * 90))
    children.extend(extra)
    return panel(name, [0, top - height], [720, height], children, layoutType="relative",
                 visible=visible)


def sub_account_wizard():
    price = panel("Panel_1", [0, 820], [720, 120], [
        left_text("Label_caption", 24, 60, "子账号价格", 30, MAIN),
        right_text("Label_jiage1", 640, 60, "0", 36, ALERT, width=300),
        right_text("Label_unit", 696, 60, "元", 28, SECONDARY, width=50),
    ], WHITE)
    methods = panel("Panel_2", [0, 560], [720, 220], [
        panel("Panel_zelvor", [0, 110], [720, 110], [
            image("Image_tu", [56, 55], [48, 48], "select60x60.png"),
            left_text("Label_caption", 100, 55, "账户余额支付", 30, MAIN),
            right_text("Label_jiage1", 600, 55, "0", 28, GREY, width=280),
            right_text("Label_yue", 690, 55, "余额", 24, SECONDARY, width=80),
            separator("Image_separator", 0),
        ], WHITE, touchEnabled=True),
        panel("Panel_qita", [0, 0], [720, 110], [
            image("Image_tu2", [56, 55], [48, 48], "select60x60.png"),
            left_text("Label_caption", 100, 55, "其他支付方式", 30, MAIN),
        ], WHITE, touchEnabled=True),
    ])
    return root("Panel_chuangjian", [
        panel("Panel_1", [0, 0], [720, 1060], account_fields(True)),
        rights_panel("Panel_2", [r for r in RIGHTS if r[0] != "Panel_renzheng"], top=1060,
                     height=900),
        panel("Panel_3", [0, 0], [720, 1060], [
            price, left_text("Label_fangshi", 24, 800, "选择支付方式", 26, GREY), methods,
        ], visible=False),
        widget("ImageView", "Image_caidan", position=[360, 1130], size=[720, 100],
               adaptSize=False, texture="biz_white.png", children=[
                   step_caption("Label_zizhanghao", 120, 50, "账号信息", True),
                   step_caption("Label_zhifu", 360, 50, "支付"),
                   step_caption("Label_quanxian", 600, 50, "权限设置"),
                   panel("Image_line", [40, 0], [160, 4], colour=ACCENT),
               ]),
        button("Button_xiayibu", [360, 150], "下一步"),
        nav_bar("创建子账号"),
    ])


def celebrity_sub_account_wizard():
    fields = account_fields(False) + [button("Button_xiayibu", [360, 150], "注册")]
    return root("Panel_chuangjian", [
        panel("Panel_1", [0, 0], [720, 1060], fields),
        rights_panel("Panel_2", RIGHTS, [button("Button_xiayibu", [360, 150], "保存")],
                     top=1060, height=1060),
        panel("Panel_caidan", [0, 1080], [720, 100], [
            step_caption("Label_zizhanghao", 180, 50, "账号信息", True),
            step_caption("Label_quanxian", 540, 50, "权限设置"),
            panel("Image_line", [60, 0], [240, 4], colour=ACCENT),
            separator("Image_separator", 0),
        ], WHITE),
        nav_bar("创建子账号"),
    ])


def sub_account_detail():
    rows = rights_panel("Panel_2", RIGHTS, top=1180, height=1000, visible=True)
    return root("Panel_xiangqing", [
        rows,
        button("Button_baocun", [360, 150], "保存"),
        nav_bar("子账号详情"),
    ])


LAYOUTS = {
    "2_NewUi_tongwangdarenzhilu": open_a_shop,
    "2_NewUi_wodedarendianpu": shop_menu,
    "2_NewUi_woshimingrenshuoming": about_celebrity,
    "2_NewUi_mingren_wodezelvor": celebrity_my_page,
    "2_NewUi_woyaozuodaren": become_stylist,
    "2_NewUi_xiugaizhifumima": pay_password_panel,
    "2_NewUi_tianjiayinhangka": bank_card_panel,
    "2_NewUi_mingrenshenqingzhiliao": celebrity_application,
    "2_NewUi_dianpushezhi1": shop_profile,
    "2_NewUi_TAdefensipinglun": fan_comments,
    "2_NewUi_mingren_ziliaoguanli": celebrity_profile,
    "2_NewUi_zizhanghaoguanli": sub_account_list,
    "2_NewUi_chuangjianzizhanghaoxuzhi": sub_account_notice,
    "2_NewUi_chuangjianzizhanghao": sub_account_wizard,
    "2_NewUi_MingXing_chuangjianizizhanghao": celebrity_sub_account_wizard,
    "2_NewUi_zizhanghangxiangqing": sub_account_detail,
}

if __name__ == "__main__":
    for layout_name, build in LAYOUTS.items():
        write(layout_name, build())
