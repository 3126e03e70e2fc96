#include "app/ViewTable.h"

#include <algorithm>

namespace {

using K = ViewKind;

// Sorted by id.
constexpr ViewTableEntry kEntries[] = {
    {1, "LoginView", "LoginMingrenView", K::Screen, 4},
    {2, "WelcomeView", nullptr, K::Screen, 1},
    {3, "FirstPageView", nullptr, K::Screen, 6},
    {4, "ForgetView", nullptr, K::Screen, 4},
    {5, "StarListView", nullptr, K::Screen, 6},
    {6, "BottomNavView", "BottomNavMingrenView", K::Menu, 1},
    {7, "ZhuCeView", nullptr, K::Screen, 4},
    {8, "MingRenInfoView", nullptr, K::Screen, 6},
    {9, "ChuanDaView", nullptr, K::Screen, 6},
    {10, "DarenView", nullptr, K::Screen, 6},
    {11, "DarenListFilter", nullptr, K::Screen, 6},
    {12, "FenSiView", nullptr, K::Screen, 6},
    {13, "MyYingziView", nullptr, K::Screen, 6},
    {14, "SelectCityView", nullptr, K::Screen, 6},
    {16, "YingZiSelectView", nullptr, K::Screen, 6},
    {17, "YingZiInfoView", nullptr, K::Screen, 6},
    {18, "ShadowProcessView", nullptr, K::Screen, 6},
    {19, "ShadowPayView", nullptr, K::Screen, 6},
    {20, "MyZvView", nullptr, K::Screen, 4},
    {21, "MingrenMyZvView", nullptr, K::Screen, 7},
    {22, "MyInfoView", nullptr, K::Screen, 4},
    {23, "MyInfoEditView", nullptr, K::Screen, 4},
    {24, "MyEVersion", nullptr, K::Screen, 3},
    {25, "ChongZiView", nullptr, K::Screen, 4},
    {26, "TiXianView", nullptr, K::Screen, 4},
    {27, "MyOrderView", nullptr, K::Screen, 5},
    {28, "MyOrderTrackView", nullptr, K::Screen, 5},
    {29, "MyOrderInfoView", nullptr, K::Screen, 5},
    {30, "MyOrderImageBackView", nullptr, K::Screen, 5},
    {31, "MyOrderCommentView", nullptr, K::Screen, 5},
    {32, "ChuanDaRijiView", nullptr, K::Screen, 6},
    {33, "DarenConceptStoreView", nullptr, K::Screen, 6},
    {34, "DarenInfoDetailView", nullptr, K::Screen, 6},
    {35, "YiGuiView", nullptr, K::Screen, 3},
    {36, "UploadYiFuView", nullptr, K::Screen, 3},
    {37, "SheziView", nullptr, K::Screen, 4},
    {38, "SheziLoginPwdView", nullptr, K::Screen, 4},
    {39, "SheziPayPwdView", nullptr, K::Screen, 4},
    {40, "SheziPayPwdView1", nullptr, K::Screen, 4},
    {41, "SheziPrivateView", nullptr, K::Screen, 4},
    {42, "AboutYiJiangView", nullptr, K::Screen, 4},
    {43, "MyAdviceInfo", nullptr, K::Screen, 4},
    {44, "MyTousuInfo", nullptr, K::Screen, 4},
    {45, "AboutZelvorInfo", nullptr, K::Screen, 4},
    {46, "MessageView", nullptr, K::Screen, 6},
    {47, "DapeiTableView", nullptr, K::Screen, 5},
    {48, "DapeiTableYulanView", nullptr, K::Screen, 5},
    {49, "DaBiaoQianView", nullptr, K::Screen, 3},
    {50, "KaiSheDianPuView", nullptr, K::Screen, 7},
    {51, "DianpuziliaoView", nullptr, K::Screen, 7},
    {52, "PingLunGMView", nullptr, K::Screen, 7},
    {53, "SubmitRenzhenView", nullptr, K::Screen, 7},
    {54, "DingdanSubmitOkView", nullptr, K::Screen, 5},
    {55, "UploadPhotoDescView", nullptr, K::Panel, 3},
    {56, "MyAttentionListView", nullptr, K::Screen, 6},
    {57, "HisAttentionListView", nullptr, K::Screen, 6},
    {58, "FansManagerView", nullptr, K::Screen, 6},
    {59, "ClipView", nullptr, K::Screen, 3},
    {60, "PreviewClipView", nullptr, K::Screen, 3},
    {61, "SearchPageView", nullptr, K::Screen, 6},
    {62, "ChuanDarijiDarenView", nullptr, K::Screen, 6},
    {63, "ChuanDarijiUserView", nullptr, K::Screen, 6},
    {64, "ChuanDarijiMingrenView", nullptr, K::Screen, 6},
    {65, "ChuanDarijiShareView", nullptr, K::Screen, 6},
    {66, "TestView", nullptr, K::Screen, 1},
    {67, "TaDeYiGuiView", nullptr, K::Screen, 3},
    {68, "EditYifuImgResView", nullptr, K::Screen, 3},
    {69, "PiLiangEditImgView", nullptr, K::Screen, 3},
    {70, "ZhuangsiYiGuiView", nullptr, K::Screen, 3},
    {71, "UploadYifuResView", nullptr, K::Screen, 3},
    {72, "UploadYifuSuccessView", nullptr, K::Screen, 3},
    {73, "ChuanDarijitoushuView", nullptr, K::Screen, 6},
    {74, "SheZhifuPassView", nullptr, K::Panel, 7},
    {75, "TianJiaBankCardView", nullptr, K::Panel, 7},
    {76, "WoshiMingRenView", nullptr, K::Screen, 7},
    {77, "ShenQingMinrenView", nullptr, K::Screen, 7},
    {78, "TxtInputView", nullptr, K::Panel, 1},
    {79, "ChuanDarijiExploreView", nullptr, K::Screen, 6},
    {80, "ChuanDarijiCreateView", nullptr, K::Screen, 6},
    {81, "ChuanDarijiWriteView", nullptr, K::Panel, 6},
    {82, "DarenShopGMView", nullptr, K::Screen, 7},
    {83, "SubAccountGMView", nullptr, K::Screen, 7},
    {84, "SubAccountRuKouView", nullptr, K::Screen, 7},
    {85, "SubAccountTableView", "MingrenSubAccountView", K::Screen, 7},
    {86, "ZelvorAccountPayView", nullptr, K::Panel, 4},
    {87, "QuerenZhifuView", nullptr, K::Panel, 4},
    {88, "SubAccountInfoView", nullptr, K::Screen, 7},
    {89, "ShiyijiangView", nullptr, K::Screen, 3},
    {90, "WanZhuangShiyiJiangView", nullptr, K::Screen, 3},
    {91, "OrderGMView", "MingrenOrderGMView", K::Screen, 5},
    {92, "DarenOrderInfoView", nullptr, K::Screen, 5},
    {93, "DapeiCaoZuoView", nullptr, K::Screen, 5},
    {94, "DapeiCaoZuoDescView", nullptr, K::Screen, 5},
    {95, "HeadShowView", nullptr, K::Screen, 3},
    {96, "BodyShowView", nullptr, K::Screen, 3},
    {97, "YifuInfoView", nullptr, K::Panel, 3},
    {98, "UserAccountView", nullptr, K::Screen, 4},
    {99, "DarenAccountView", nullptr, K::Screen, 4},
    {100, "AccountItemInfoView", nullptr, K::Screen, 4},
    {101, "ZhuceXieyiView", nullptr, K::Panel, 4},
    {102, "MingrenInfoManagerView", nullptr, K::Screen, 7},
    {103, "HeadClipView", nullptr, K::Screen, 3},
    {104, "PayMethodView", nullptr, K::Screen, 4},
    {105, "PayZelvorView", nullptr, K::Screen, 4},
    {106, "PayZelvorResView", nullptr, K::Screen, 4},
    {107, "YiGuiLevelView", nullptr, K::Panel, 3},
    {108, "JuJueListView", nullptr, K::Panel, 5},
    {109, "YiGuiOrderInfoView", nullptr, K::Screen, 5},
    {110, "SubAccountOrderInfoView", nullptr, K::Screen, 5},
    {111, "MessageInfoView", nullptr, K::Screen, 6},
    {112, "FangdaYiFuView", nullptr, K::Panel, 3},
    {113, "SongHuaListView", nullptr, K::Screen, 6},
};

}  // namespace

std::span<const ViewTableEntry> ViewTable::entries() { return kEntries; }

const ViewTableEntry* ViewTable::find(int id) {
    const auto found =
        std::lower_bound(std::begin(kEntries), std::end(kEntries), id,
                         [](const ViewTableEntry& entry, int key) { return entry.id < key; });
    return found != std::end(kEntries) && found->id == id ? found : nullptr;
}

std::string ViewTable::className(int id, bool mingrenEdition) {
    const ViewTableEntry* entry = find(id);
    if (!entry) return {};
    return mingrenEdition && entry->mingrenClass ? entry->mingrenClass : entry->userClass;
}

bool ViewTable::isKnownClass(const std::string& className) {
    return std::any_of(std::begin(kEntries), std::end(kEntries), [&](const ViewTableEntry& entry) {
        return className == entry.userClass ||
               (entry.mingrenClass && className == entry.mingrenClass);
    });
}
