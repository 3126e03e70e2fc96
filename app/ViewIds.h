/*
 * Expands one macro list into an enum. The list takes the name of another macro and applies it to
 * each row, so the file that expands it decides what a row turns into: an enum constant here, a
 * constant struct in ViewTable.cpp. Row order matters, because ViewTable::find runs a binary
 * search over the rows as they stand; a new row belongs at its ascending place. An edition class
 * left empty is a valid argument and means that the row has one class for both editions.
 */
#pragma once

// The view-id table, written once: X(id, class, celebrity-edition class or empty, kind,
// subsystem). Id 15 names nothing. ViewTable builds its rows from this list and ViewId names every
// id after the class it builds, so no other file spells a view id or a class name again.
// clang-format off
#define TREV_VIEW_TABLE(X) \
    X(1, LoginView, LoginMingrenView, Screen, 4) \
    X(2, WelcomeView, , Screen, 1) \
    X(3, FirstPageView, , Screen, 6) \
    X(4, ForgetView, , Screen, 4) \
    X(5, StarListView, , Screen, 6) \
    X(6, BottomNavView, BottomNavMingrenView, Menu, 1) \
    X(7, ZhuCeView, , Screen, 4) \
    X(8, MingRenInfoView, , Screen, 6) \
    X(9, ChuanDaView, , Screen, 6) \
    X(10, DarenView, , Screen, 6) \
    X(11, DarenListFilter, , Screen, 6) \
    X(12, FenSiView, , Screen, 6) \
    X(13, MyYingziView, , Screen, 6) \
    X(14, SelectCityView, , Screen, 6) \
    X(16, YingZiSelectView, , Screen, 6) \
    X(17, YingZiInfoView, , Screen, 6) \
    X(18, ShadowProcessView, , Screen, 6) \
    X(19, ShadowPayView, , Screen, 6) \
    X(20, MyZvView, , Screen, 4) \
    X(21, MingrenMyZvView, , Screen, 7) \
    X(22, MyInfoView, , Screen, 4) \
    X(23, MyInfoEditView, , Screen, 4) \
    X(24, MyEVersion, , Screen, 3) \
    X(25, ChongZiView, , Screen, 4) \
    X(26, TiXianView, , Screen, 4) \
    X(27, MyOrderView, , Screen, 5) \
    X(28, MyOrderTrackView, , Screen, 5) \
    X(29, MyOrderInfoView, , Screen, 5) \
    X(30, MyOrderImageBackView, , Screen, 5) \
    X(31, MyOrderCommentView, , Screen, 5) \
    X(32, ChuanDaRijiView, , Screen, 6) \
    X(33, DarenConceptStoreView, , Screen, 6) \
    X(34, DarenInfoDetailView, , Screen, 6) \
    X(35, YiGuiView, , Screen, 3) \
    X(36, UploadYiFuView, , Screen, 3) \
    X(37, SheziView, , Screen, 4) \
    X(38, SheziLoginPwdView, , Screen, 4) \
    X(39, SheziPayPwdView, , Screen, 4) \
    X(40, SheziPayPwdView1, , Screen, 4) \
    X(41, SheziPrivateView, , Screen, 4) \
    X(42, AboutYiJiangView, , Screen, 4) \
    X(43, MyAdviceInfo, , Screen, 4) \
    X(44, MyTousuInfo, , Screen, 4) \
    X(45, AboutZelvorInfo, , Screen, 4) \
    X(46, MessageView, , Screen, 6) \
    X(47, DapeiTableView, , Screen, 5) \
    X(48, DapeiTableYulanView, , Screen, 5) \
    X(49, DaBiaoQianView, , Screen, 3) \
    X(50, KaiSheDianPuView, , Screen, 7) \
    X(51, DianpuziliaoView, , Screen, 7) \
    X(52, PingLunGMView, , Screen, 7) \
    X(53, SubmitRenzhenView, , Screen, 7) \
    X(54, DingdanSubmitOkView, , Screen, 5) \
    X(55, UploadPhotoDescView, , Panel, 3) \
    X(56, MyAttentionListView, , Screen, 6) \
    X(57, HisAttentionListView, , Screen, 6) \
    X(58, FansManagerView, , Screen, 6) \
    X(59, ClipView, , Screen, 3) \
    X(60, PreviewClipView, , Screen, 3) \
    X(61, SearchPageView, , Screen, 6) \
    X(62, ChuanDarijiDarenView, , Screen, 6) \
    X(63, ChuanDarijiUserView, , Screen, 6) \
    X(64, ChuanDarijiMingrenView, , Screen, 6) \
    X(65, ChuanDarijiShareView, , Screen, 6) \
    X(66, TestView, , Screen, 1) \
    X(67, TaDeYiGuiView, , Screen, 3) \
    X(68, EditYifuImgResView, , Screen, 3) \
    X(69, PiLiangEditImgView, , Screen, 3) \
    X(70, ZhuangsiYiGuiView, , Screen, 3) \
    X(71, UploadYifuResView, , Screen, 3) \
    X(72, UploadYifuSuccessView, , Screen, 3) \
    X(73, ChuanDarijitoushuView, , Screen, 6) \
    X(74, SheZhifuPassView, , Panel, 7) \
    X(75, TianJiaBankCardView, , Panel, 7) \
    X(76, WoshiMingRenView, , Screen, 7) \
    X(77, ShenQingMinrenView, , Screen, 7) \
    X(78, TxtInputView, , Panel, 1) \
    X(79, ChuanDarijiExploreView, , Screen, 6) \
    X(80, ChuanDarijiCreateView, , Screen, 6) \
    X(81, ChuanDarijiWriteView, , Panel, 6) \
    X(82, DarenShopGMView, , Screen, 7) \
    X(83, SubAccountGMView, , Screen, 7) \
    X(84, SubAccountRuKouView, , Screen, 7) \
    X(85, SubAccountTableView, MingrenSubAccountView, Screen, 7) \
    X(86, ZelvorAccountPayView, , Panel, 4) \
    X(87, QuerenZhifuView, , Panel, 4) \
    X(88, SubAccountInfoView, , Screen, 7) \
    X(89, ShiyijiangView, , Screen, 3) \
    X(90, WanZhuangShiyiJiangView, , Screen, 3) \
    X(91, OrderGMView, MingrenOrderGMView, Screen, 5) \
    X(92, DarenOrderInfoView, , Screen, 5) \
    X(93, DapeiCaoZuoView, , Screen, 5) \
    X(94, DapeiCaoZuoDescView, , Screen, 5) \
    X(95, HeadShowView, , Screen, 3) \
    X(96, BodyShowView, , Screen, 3) \
    X(97, YifuInfoView, , Panel, 3) \
    X(98, UserAccountView, , Screen, 4) \
    X(99, DarenAccountView, , Screen, 4) \
    X(100, AccountItemInfoView, , Screen, 4) \
    X(101, ZhuceXieyiView, , Panel, 4) \
    X(102, MingrenInfoManagerView, , Screen, 7) \
    X(103, HeadClipView, , Screen, 3) \
    X(104, PayMethodView, , Screen, 4) \
    X(105, PayZelvorView, , Screen, 4) \
    X(106, PayZelvorResView, , Screen, 4) \
    X(107, YiGuiLevelView, , Panel, 3) \
    X(108, JuJueListView, , Panel, 5) \
    X(109, YiGuiOrderInfoView, , Screen, 5) \
    X(110, SubAccountOrderInfoView, , Screen, 5) \
    X(111, MessageInfoView, , Screen, 6) \
    X(112, FangdaYiFuView, , Panel, 3) \
    X(113, SongHuaListView, , Screen, 6)
// clang-format on

// Every view id by the name of the class it builds (in the user edition).
namespace ViewId {
// The enum is unscoped, so its constants convert to int without a cast and fit
// ViewManger::showView(int) and the maps keyed by int. The namespace keeps ViewId::WelcomeView
// apart from the class WelcomeView. An int parameter can still carry a number with no constant,
// such as 15, or the 0 that ViewManger keeps while no screen is current, so a lookup must be ready
// to find nothing. A class listed in two rows would stop the build as a redefinition, but two rows
// with the same id would compile, and ViewTable::find would return the first of them.
enum Id : int {
// Row 6 becomes "BottomNavView = 6," and its other three arguments are dropped. The celebrity
// class BottomNavMingrenView therefore has no constant of its own, and code for both editions asks
// for ViewId::BottomNavView. The number is written out instead of counted up, so the gap after
// SelectCityView = 14 does not shift YingZiSelectView = 16. The comma left after the last row is
// allowed in an enum.
#define TREV_VIEW_ID(id, userClass, mingrenClass, kind, subsystem) userClass = id,
    // The helper macro is undefined right after this use, but TREV_VIEW_TABLE has to stay defined,
    // since ViewTable.cpp expands it again after including this header. ViewTable::kLastId is
    // written by hand and does not follow the list, so a row after 113 needs that constant raised
    // too.
    TREV_VIEW_TABLE(TREV_VIEW_ID)
#undef TREV_VIEW_ID
};
}  // namespace ViewId
