from content_kit import *

# --- 32: a user's diary list
def diary_list():
    header_links = []
    for i, (name, title) in enumerate([("Label_guanzhu", "关注"), ("Label_ziliao", "资料"),
                                       ("Label_yigui", "衣柜")]):
        left = 90 + i * 190
        header_links.append(image("Image_link_" + str(i + 1), "diary_link_bg.png", size=(160, 60),
                                  adapt=False, layoutParameter=rel(margin=(left, 262, 0, 0))))
        header_links.append(text(name, title, font=28, color=ACCENT, touchEnabled=True,
                                 layoutParameter=rel(margin=(left + 52, 276, 0, 0))))
    row = layout("Panel_1", size=(720, 330), bg=WHITE, layoutParameter=rel(margin=(0, 483, 0, 0)),
                 children=[
        layout("Panel_time", (24, 220), (110, 90), [
            text("Label_1", "今天", (55, 45), font=34, color=ACCENT)]),
        layout("Panel_time_0", (24, 220), (110, 90), visible=False, children=[
            text("Label_1", "09", (36, 48), font=44),
            text("Label_1_0", "7月", (86, 38), font=22, color=SECOND)]),
        text("Label_neirong", "", (150, 306), font=26, anchor=(0, 1), area=(546, 72),
             halign="left", valign="top"),
        layout("Panel_tupian", (150, 20), (220, 220), [
            layout("Panel_jiugongge", (0, 0), (220, 220), bg=BG),
            image("Image_biaoji", "diary_badge_stylist.png", (24, 196), (40, 40))]),
        text("Label_num", "0", (626, 50), font=24, color=SECOND, anchor=(1, 0.5)),
        image("Image_hua", "huaduo1.png", (664, 50), (52, 52)),
    ])
    section = layout("Panel_biaoti", size=(720, 60), layoutParameter=rel(margin=(0, 403, 0, 0)),
                     children=[
        layout("Panel_mark", (24, 14), (8, 32), bg=ACCENT),
        text("Label_riji_title", "穿搭日记", (48, 30), font=28, anchor=(0, 0.5))])
    main = scroll("ScrollView_main", (0, 0), (720, 1180), layout_type="relative", children=[
        layout("Panel_header", size=(720, 400), bg=WHITE, layoutParameter=rel()),
        image("Image_head", "home_avatar_default.png", size=(140, 140), adapt=False,
              touchEnabled=True, layoutParameter=rel(margin=(290, 36, 0, 0))),
        text("Label_name", "", font=32, layoutParameter=rel("ParentTopCenter", (0, 196, 0, 0))),
        *header_links,
        text("Label_riji", "我的穿搭日记", font=28, color=SECOND, visible=False,
             layoutParameter=rel("ParentTopCenter", (0, 254, 0, 0))),
        button("Button_rizhi", (0, 0), (240, 64), "content_primary.png", "写日记", font=28,
               visible=False, layoutParameter=rel("ParentTopCenter", (0, 310, 0, 0))),
        section,
        row,
    ])
    private = layout("Panel_58", (0, 0), (720, 1180), bg=BG, visible=False, children=[
        image("Image_suo", "diary_private.png", (360, 700), (140, 140)),
        text("Label_tishi", "TA的穿搭日记不公开", (360, 560), font=30, color=SECOND)])
    write("2_NewUi_xiaomogutou", root("Panel_xiaomogutou", [main, private, nav("穿搭日记")]))

# --- 80: the composer, step 1
def composer():
    tabs = [("Label_shangyi", "上衣"), ("Label_kuzhuang", "裤装"), ("Label_qunlei", "裙类"),
            ("Label_xuelei", "鞋类"), ("Label_danpin", "单品")]
    tab_bar = layout("Panel_caidanlan", (0, 600), (720, 80), bg=WHITE, layoutType="relative",
                     children=[
        image("Image_line", "diary_tab_line.png", size=(146, 80), adapt=False,
              layoutParameter=rel()),
        *[text(name, title, (73 + 146.5 * i, 40), font=28, touchEnabled=True)
          for i, (name, title) in enumerate(tabs)],
        sep("Image_sep_top", (0, 78)), sep("Image_sep_bottom", (0, 0))])
    lists = []
    for i, name in enumerate(["ScrollView_fushi", "ScrollView_kuzhuang", "ScrollView_qunlei",
                              "ScrollView_xiexue", "ScrollView_danping"]):
        tile = layout("Panel_1", size=(193, 150), bg=WHITE, layoutParameter=rel(margin=(20, 20, 0, 0)),
                      children=[
            image("Image_yifu", "diary_garment_default.png", (96, 75), (140, 140), adapt=False),
            image("Image_xiu", "diary_wearable.png", (170, 126), (36, 36)),
            layout("Panel_mengban", (0, 0), (193, 150), bg=ACCENT, backgroundOpacity=90,
                   visible=False, children=[image("Image_gou", "diary_chosen.png", (96, 75), (56, 56))])])
        lists.append(scroll(name, (0, 0), (720, 600), layout_type="relative", bg=BG,
                            visible=(i == 0), children=[tile]))
    photo = layout("Panel_zhaopian", (0, 680), (720, 500), bg=WHITE, children=[
        layout("Panel_renmo", (24, 20), (300, 460), bg=BG),
        text("Label_yulan", "已选搭配", (522, 474), font=24, color=SECOND),
        layout("Panel_jiugongge", (348, 108), (348, 348), bg=BG)])
    help_panel = dim("Panel_wenhao", [
        layout("Panel_main3", (60, 440), (600, 400), bg=WHITE, children=[
            text("Label_title", "小提示", (300, 350), font=32),
            text("Label_neirong", "带衣架标记的衣服可以穿到模特身上，点选后模特会换上它。"
                 "想让模特和你的身材一样？去设置你的身材吧。", (300, 220), font=26, color=GREY,
                 area=(520, 160), halign="left", valign="center"),
            sep("Image_sep", (0, 100), 600),
            text("Label_quxiao", "取消", (150, 50), font=30, color=SECOND, touchEnabled=True),
            text("Label_queding", "去设置", (450, 50), font=30, color=ACCENT, touchEnabled=True)])])
    notice = layout("Panel_tanchukuang2", (160, 580), (400, 110), bg=MAIN, backgroundOpacity=225,
                    visible=False, children=[
        text("Label_tishi", "最多只能选择9件衣服", (200, 55), font=28, color=WHITE)])
    next_button = button("Button_wenti", (600, 734), (180, 64), "content_primary.png", "下一步",
                         font=28, visible=False)
    write("2_NewUi_xinjianrizhi", root("Panel_xinjianrizhi", [
        *lists, tab_bar, photo, next_button,
        nav("新建日记", [button("Button_4_0", (670, 50), (100, 100), "diary_help.png")]),
        notice, help_panel]))

# --- 81: the writing panel, step 2
def writer():
    chooser = dim("Panel_main4", [
        layout("Panel_sheet", (0, 0), (720, 324), bg=WHITE),
        button("Button_paizhao", (360, 272), (720, 100), "white_rect.png", "拍照", MAIN),
        sep("Image_sep1", (0, 220)),
        button("Button_xiangce", (360, 168), (720, 100), "white_rect.png", "从相册选择", MAIN),
        layout("Panel_gap", (0, 100), (720, 16), bg=BG),
        button("Button_quxiao", (360, 50), (720, 100), "white_rect.png", "取消", SECOND)])
    photo = layout("Panel_zhaopian", (0, 720), (720, 440), bg=WHITE, children=[
        text("Label_dapei", "今日搭配", (24, 414), font=24, color=SECOND, anchor=(0, 0.5)),
        text("Label_zhaopian", "真人照片", (428, 414), font=24, color=SECOND, anchor=(0, 0.5)),
        layout("Panel_jiugongge", (24, 16), (370, 370), bg=BG),
        image("Image_zhenrenxiu", "diary_add_photo.png", (562, 201), (268, 370), adapt=False)])
    diary = layout("Panel_riji", (24, 380), (672, 280), bg=WHITE, children=[
        w("TextField", "TextField_125", None, position=[24, 256], anchor=[0, 1], size=[624, 232],
          areaSize=[624, 232], fontSize=28, textColor=MAIN, hAlign="left", vAlign="top",
          placeholder="")])
    write("2_NewUi_xinjianrizhi2", root("Panel_xinjianrizhi2", [
        photo,
        text("Label_xinde", "穿搭心得（200字以内，点击填写）", (24, 690), font=24, color=SECOND,
             anchor=(0, 0.5)),
        diary,
        text("Label_38_0", "点击右侧添加真人照片", (560, 740), font=22, color=SECOND),
        text("Label_38_1", "照片会和搭配一起发布", (560, 708), font=22, color=SECOND),
        primary("Button_chuangjianriji", (360, 220), "发布日记"),
        nav("写日记"), chooser], touchEnabled=True))

def menu(name, entries):
    kids = [layout("Panel_sheet", (0, 0), (720, 116 + 100 * (len(entries) - 1)), bg=WHITE)]
    y = 50
    kids.append(button(entries[-1][0], (360, y), (720, 100), "white_rect.png", entries[-1][1], SECOND))
    kids.append(layout("Panel_gap", (0, 100), (720, 16), bg=BG))
    y = 166
    for i, (widget, title) in enumerate(reversed(entries[:-1])):
        kids.append(button(widget, (360, y), (720, 100), "white_rect.png", title, MAIN))
        if i > 0: kids.append(sep("Image_sep" + str(i), (0, y - 50)))
        y += 100
    return dim(name, kids)

# --- 63: a diary seen by another user
def user_detail():
    main = scroll("ScrollView_main", (0, 0), (720, 1180), children=[
        layout("Panel_zhaopian", (0, 540), (720, 620), bg=WHITE, children=[
            text("Label_zhaopian", "真人秀", (24, 596), font=24, color=SECOND, anchor=(0, 0.5)),
            text("Label_dapei", "搭配单品", (372, 596), font=24, color=SECOND, anchor=(0, 0.5)),
            image("Image_zhenrenxiu", "diary_photo_default.png", (190, 292), (332, 540), adapt=False),
            layout("Panel_jiugongge", (372, 238), (324, 324), bg=BG)]),
        layout("Panel_neirong", (0, 300), (720, 220), bg=WHITE, children=[
            text("Label_riji", "日记", (24, 180), font=24, color=SECOND, anchor=(0, 0.5)),
            text("Label_num", "0", (626, 180), font=24, color=SECOND, anchor=(1, 0.5)),
            image("Image_hua", "huaduo1.png", (664, 180), (52, 52)),
            text("Label_neirong ", "", (24, 146), font=28, anchor=(0, 1), area=(672, 126),
                 halign="left", valign="top")])])
    loading = layout("Panel_jiugongge", (0, 0), (720, 1180), bg=BG, children=[
        text("Label_jiazai", "正在加载日记…", (360, 640), font=28, color=SECOND)])
    bar = nav("", [
        image("Image_tubiao", "icon_stylist.png", (250, 50), (40, 40)),
        button("Button_tousu", (670, 50), (100, 100), "diary_more.png")])
    write("2_NewUi_rijiliebiaoxiangqing", root("Panel_rijixiangqing", [
        main, loading, bar,
        # the full-screen photo on a dark backdrop below the bar
        layout("Panel_quanping", (0, 0), (720, 1180), bg="#000000", visible=False),
        image("Image_quanping", "diary_photo_default.png", (360, 590), (720, 960), adapt=False,
              visible=False),
        menu("Panel_main4", [("Button_tousu", "投诉这篇日记"), ("Button_quxiao", "取消")]),
        menu("Panel_main4_1", [("Button_baocun", "保存图片"), ("Button_fenxiang", "分享"),
                               ("Button_quxiao", "取消")])]))

# --- 62: a stylist's diary entry
def stylist_detail():
    main = scroll("ScrollView_68", (0, 0), (720, 1180), children=[
        layout("Panel_head", (0, 960), (720, 220), bg=WHITE, visible=False),
        layout("Panel_card", (0, 960), (720, 220), bg=WHITE),
        image("Image_head", "home_avatar_default.png", (94, 1070), (120, 120), adapt=False),
        text("Label_name", "", (180, 1104), font=28, anchor=(0, 0.5), area=(370, 76),
             halign="left", valign="center"),
        text("Label_fensi", "粉丝", (180, 1046), font=24, color=SECOND, anchor=(0, 0.5)),
        text("Label_1", "0", (236, 1046), font=24, anchor=(0, 0.5)),
        text("Label_goumai", "购买", (340, 1046), font=24, color=SECOND, anchor=(0, 0.5)),
        text("Label_3", "0", (396, 1046), font=24, anchor=(0, 0.5)),
        button("Button_guanzhu", (650, 1070), (88, 88), "icon_guanzhu.png"),
        image("Image_kuang", "diary_quote_bg.png", (360, 790), (672, 300), adapt=False, children=[
            text("Label_zengyan", "穿搭要求", (24, 272), font=24, color=SECOND, anchor=(0, 0.5)),
            text("Label_neirong_0", "", (24, 246), font=28, anchor=(0, 1), area=(624, 120),
                 halign="left", valign="top"),
            text("Label_neirong", "", (24, 110), font=26, color=GREY, anchor=(0, 0.5)),
            text("Label_neirong_1", "", (648, 40), font=24, color=SECOND, anchor=(1, 0.5))]),
        image("Image_head_0", "home_avatar_default.png", (70, 590), (80, 80), adapt=False),
        text("Label_dapei", "TA的搭配", (130, 590), font=26, color=SECOND, anchor=(0, 0.5)),
        layout("Panel_tu", (24, 20), (672, 520), bg=WHITE, children=[
            image("Image_tupian", "diary_photo_default.png", (336, 290), (336, 448), adapt=False),
            layout("Panel_77", (0, 0), (672, 60), children=[
                text("Label_num", "0", (580, 30), font=24, color=SECOND, anchor=(1, 0.5)),
                image("Image_80", "huaduo2.png", (620, 30), (52, 52))])])])
    write("2_NewUi_Daren_chuandaxiangqing", root("Panel_darenxiangqing", [
        main,
        primary("Button_qingtachuanda", (360, 70), "请TA搭配", (300, 80)),
        nav("达人搭配")]))

# --- 79: the user's own diary
def own_diary():
    main = scroll("ScrollView_head", (0, 0), (720, 1180), layout_type="relative", children=[
        layout("Panel_1", size=(720, 200), bg=WHITE, layoutParameter=rel(), children=[
            text("Label_name", "", (24, 164), font=32, anchor=(0, 0.5)),
            image("Image_143", "star.png", (680, 164), (40, 40), adapt=False),
            text("Label_fensi", "", (24, 120), font=24, color=SECOND, anchor=(0, 0.5)),
            text("Label_mingyan", "", (24, 92), font=26, anchor=(0, 1), area=(672, 76),
                 halign="left", valign="top")]),
        layout("Panel_zhaopian", size=(720, 520), bg=WHITE, layoutParameter=rel(margin=(0, 214, 0, 0)),
               children=[
            image("Image_zhenrenxiu", "diary_photo_default.png", (190, 260), (332, 480), adapt=False),
            layout("Panel_jiugongge", (372, 178), (324, 324), bg=BG)]),
        text("Label_songhua", "送花的人", font=26, color=SECOND,
             layoutParameter=rel(margin=(24, 758, 0, 0))),
        text("Label_num", "0", font=24, color=SECOND,
             layoutParameter=rel("ParentTopRight", (0, 760, 92, 0))),
        image("Image_hua", "huaduo1.png", size=(52, 52), layoutParameter=rel(margin=(644, 750, 0, 0))),
        layout("Panel_head", size=(100, 140), layoutParameter=rel(margin=(40, 830, 0, 0)), children=[
            image("Image_head", "home_avatar_default.png", (50, 88), (80, 80), adapt=False),
            text("Label_name", "送花人", (50, 24), font=20, color=GREY)])])
    confirm = dim("Panel_main3", [
        layout("Panel_kuang", (110, 500), (500, 280), bg=WHITE, children=[
            text("Label_tishi", "确定删除这篇日记吗？", (250, 190), font=30),
            sep("Image_sep", (0, 100), 500)]),
        text("Label_quxiao", "取消", (235, 550), font=30, color=SECOND, touchEnabled=True),
        text("Label_shanchu", "删除", (485, 550), font=30, color=ALERT, touchEnabled=True)])
    write("2_NewUi_liulanriji", root("Panel_liulanriji", [
        main,
        nav("我的日记", [text("Label_shanchu", "删除", (660, 50), font=30, color=WHITE)]),
        confirm]))

# --- 73 and 44: the complaint form (a diary's and the feedback page's)
def complaint():
    write("2_NewUi_tousu", root("Panel_tousu", [
        layout("Panel_center", (24, 600), (672, 540), bg=WHITE, children=[
            w("TextField", "TextField_neirong", None, position=[24, 516], anchor=[0, 1],
              size=[624, 492], areaSize=[624, 492], fontSize=28, textColor=MAIN, hAlign="left",
              vAlign="top", placeholder=""),
            text("Label_neirong", "请写下你要投诉的内容，我们会尽快处理。", (24, 500),
                 font=26, color=SECOND, anchor=(0, 1), area=(624, 80), halign="left",
                 valign="top")]),
        text("Label_shuoming", "投诉内容只有客服能看到", (24, 570), font=22, color=SECOND,
             anchor=(0, 0.5)),
        nav("投诉", [text("Label_fasong", "发送", (660, 50), font=30, color=WHITE)])]))

# --- 65: share page
def share():
    entries = [("Panel_weixin", "微信", "share_weixin.png"),
               ("Panel_pengyouquan", "朋友圈", "share_pengyouquan.png"),
               ("Panel_xinlangweibo", "新浪微博", "share_xinlangweibo.png"),
               ("Panel_tengxunweibo", "腾讯微博", "share_tengxunweibo.png"),
               ("Panel_QQ", "QQ", "share_qq.png"),
               ("Panel_kongjian", "QQ空间", "share_kongjian.png")]
    kids = [text("Label_title", "分享到", (336, 390), font=28, color=SECOND)]
    for i, (name, title, icon) in enumerate(entries):
        x = (i % 3) * 224
        y = 180 - (i // 3) * 180
        kids.append(layout(name, (x, y), (224, 180), children=[
            image("Image_icon", icon, (112, 110), (96, 96)),
            text("Label_name", title, (112, 30), font=24, color=GREY)]))
    write("2_NewUi_fenxiang", root("Panel_fenxiang", [
        layout("Panel_main4", (0, 0), (720, 1180), children=[
            layout("Panel_1", (24, 720), (672, 420), bg=WHITE, children=kids)]),
        nav("分享")]))

diary_list(); composer(); writer(); user_detail(); stylist_detail(); own_diary(); complaint(); share()
