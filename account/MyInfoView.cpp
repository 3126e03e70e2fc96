/*
 * Loads the user's profile into a list of rows, lets each value be changed in its label and sends
 * the labels back on save. The labels are the working copy of the profile; the Weibo name is the
 * exception and is kept whole in m_weibo. Rows and the save button are bound when the profile
 * arrives, so nothing can be edited or saved before that. A new head picture takes a longer way:
 * photo, a short delay, the crop screen, then this screen again with the cropped picture as its
 * value, which save() uploads.
 */
#include "account/MyInfoView.h"

#include "account/MyInfoEditopr.h"
#include "account/ProfileForm.h"
#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/HeadClipData.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "protocol/Cmd.h"
#include "protocol/DarenInfo.h"
#include "protocol/DarenInfoDetailHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kRows = "ScrollView_center";
constexpr const char* kHeadPanel = "Panel_main4";
constexpr const char* kSexPanel = "Panel_main4_1";
constexpr const char* kConstellationPanel = "Panel_main4_1_0";
constexpr const char* kConstellationList = "Panel_main4_1_0/Panel_xingzuokuang/ScrollView_time";
constexpr float kConstellationRowHeight = 80;
constexpr tv::Color3B kBlack{0, 0, 0};
constexpr const char* kPreviewType = "preview";
constexpr const char* kHeadType = "head";

// Each row: its panel below the list, its value label and its tag.
struct Row {
    int tag;
    const char* panel;
    const char* label;
};
// The order matters: onInfoBack pairs these rows with its values by position, so a row added or
// moved here needs the same change there.
constexpr Row kProfileRows[] = {
    {MyInfoView::kTagName, "Panel_xingming", "Label_1"},
    {MyInfoView::kTagSex, "Panel_xingbie", "Label_1"},
    {MyInfoView::kTagAge, "Panel_nianling", "Label_81"},
    {MyInfoView::kTagConstellation, "Panel_xingzuo", "Label_1"},
    {MyInfoView::kTagBrand, "Panel_pinpai", "Label_1"},
    {MyInfoView::kTagColor, "Panel_yanse", "Label_1"},
    {MyInfoView::kTagStar, "Panel_mingren", "Label_81"},
    {MyInfoView::kTagStyle, "Panel_fengge", "Label_1"},
    {MyInfoView::kTagQQ, "Panel_QQ", "Label_1"},
    {MyInfoView::kTagMobile, "Panel_shouji", "Label_1"},
    {MyInfoView::kTagWeixin, "Panel_weixin", "Label_81"},
    {MyInfoView::kTagWeibo, "Panel_weibo", "Label_1"},
};

const Row& rowOf(int tag) {
    for (const Row& row : kProfileRows)
        if (row.tag == tag) return row;
    // A tag without a row gets the name row, so editText must be given tags from the table.
    return kProfileRows[0];
}

int userId() { return DataCenter::getInstance()->m_userId; }

}  // namespace

const char* const MyInfoView::kConstellations[12] = {"双鱼座", "白羊座", "金牛座", "双子座",
                                                     "巨蟹座", "狮子座", "处女座", "天秤座",
                                                     "天蝎座", "射手座", "魔羯座", "水瓶座"};

MyInfoView::MyInfoView(int viewId) : ViewBase(viewId) {}

MyInfoView::~MyInfoView() = default;

void MyInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // Lets go of the label a single-field editor may still hold from an earlier screen.
    myinfoeditopr.target.reset();
    myinfoeditopr.priceFlag = false;
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    if (hasCroppedHead()) {
        if (auto* head = find<tv::ImageView>(std::string(kRows) + "/Panel_touxiang/Image_head")) {
            // Keeps the size the layout gave the image instead of taking that of the picture.
            head->setAdaptSizeToContent(false);
            loadExitsImg(head, value().asString());
        }
    }
    bindChoosers();
    buildConstellations();
    if (tv::Widget* arrow = find(std::string(kRows) + "/Panel_shouji/Btn_zhuan"))
        arrow->setVisible(false);
    // Registered before the query goes out, so the answer finds its listener.
    listen(DarenInfoDetailHandler::kDarenInfoDetailBack,
           [this](const DarenInfo& info) { onInfoBack(info); });
    NetHttp::getInstance()->queryDarenInfoDetail(userId());
}

void MyInfoView::onExit() {
    // The timer's callback uses this screen and would open the crop screen after the user has
    // left.
    unschedule(kDelayTimer);
    hideBottomBar();
    stopListening();
    // The host's picture slot pointed at this screen.
    ApiDelegate::clearCallbacksOf(this);
    ViewBase::onExit();
}

// The value is tested for null before it is read as a string; a null and an empty one both mean
// that no crop was made.
bool MyInfoView::hasCroppedHead() const { return !value().isNull() && !value().asString().empty(); }

// --- choosers

void MyInfoView::showPanel(const char* name, bool shown) {
    if (tv::Widget* panel = find(name)) panel->setVisible(shown);
}

void MyInfoView::bindChoosers() {
    // The three choosers lie over the list and start hidden; a tap on their row shows them.
    for (const char* panel : {kHeadPanel, kSexPanel, kConstellationPanel}) showPanel(panel, false);
    ApiDelegate* host = ApiDelegate::getInstance();
    onTap(find("Panel_main4/Button_paizhao"), [this, host] {
        showPanel(kHeadPanel, false);
        // The second argument names this screen as the callback's owner, by which onExit can
        // withdraw it when the host has not answered yet.
        host->paiZhao([this](const std::string& path) { onPhoto(path); }, this);
    });
    onTap(find("Panel_main4/Button_xiangce"), [this, host] {
        showPanel(kHeadPanel, false);
        host->liuCarema([this](const std::string& path) { onPhoto(path); }, this);
    });
    onTap(find("Panel_main4/Button_quxiao"), [this] { showPanel(kHeadPanel, false); });
    // The tap handlers below take copies of this lambda, since they run long after this method has
    // returned. A choice changes just the label, which save() reads later.
    const auto chooseSex = [this](const char* sex) {
        if (tv::Text* label = rowLabel("Panel_xingbie", "Label_1")) label->setString(sex);
        showPanel(kSexPanel, false);
    };
    onTap(find("Panel_main4_1/Button_nv"), [chooseSex] { chooseSex("女"); });
    onTap(find("Panel_main4_1/Button_nan"), [chooseSex] { chooseSex("男"); });
    onTap(find("Panel_main4_1/Button_quxiao"), [this] { showPanel(kSexPanel, false); });
    onTap(find("Panel_main4_1_0/Panel_xingzuokuang/Image_cuo"),
          [this] { showPanel(kConstellationPanel, false); });
}

// The same twelve rows in the same order whatever the stored constellation.
void MyInfoView::buildConstellations() {
    auto* list = find<tv::ScrollView>(kConstellationList);
    // Takes the sample row out of the list and holds it while the twelve rows are cloned from it.
    m_constellationRow = takeTemplate(list, "Panel_1");
    if (!list || !m_constellationRow) return;
    for (int i = 0; i < 12; ++i) {
        tv::Widget* row = m_constellationRow->clone();
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // Each row is placed by its distance from the top: row 0 at 0, row 3 at 240.
        place.setMargin(tv::Margin(0, kConstellationRowHeight * static_cast<float>(i), 0, 0));
        row->setLayoutParameter(place);
        // Copied into a string that the tap handler below keeps for itself.
        const std::string name = kConstellations[i];
        if (tv::Text* label = setText(row, "Label_87", name)) label->setTextColor(kBlack);
        list->addChild(row);
        onTap(row, [this, name] {
            if (tv::Text* label = rowLabel("Panel_xingzuo", "Label_1")) {
                label->setString(name);
                label->setTextColor(kBlack);
            }
            showPanel(kConstellationPanel, false);
        });
        // Grows the scroll area as soon as a row reaches its end, leaving one row of room. With an
        // inner height of 400, row 4 reaches 400 and makes it 480, row 5 makes it 560, and row 11
        // ends at 960 in an area of 1040.
        const float reach = kConstellationRowHeight * static_cast<float>(i + 1);
        if (reach >= list->getInnerContainerSize().height) {
            list->setInnerContainerSize(
                tv::Size(list->getInnerContainerSize().width, reach + kConstellationRowHeight));
        }
    }
}

// --- the profile

tv::Text* MyInfoView::rowLabel(const char* row, const char* label) const {
    // The path starts at the root widget, for example "ScrollView_center/Panel_QQ/Label_1".
    return find<tv::Text>(std::string(kRows) + "/" + row + "/" + label);
}

std::string MyInfoView::labelText(const char* row, const char* label) const {
    const tv::Text* text = rowLabel(row, label);
    // A missing label reads as empty text, so save() sends an empty value for it rather than
    // failing.
    return text ? text->getString() : std::string();
}

void MyInfoView::onInfoBack(const DarenInfo& info) {
    bindRows();
    // One value for each entry of kProfileRows, in the same order. The fourth, industry, is what
    // the constellation row shows.
    const std::string values[] = {info.nickName,  info.sex,        std::to_string(info.age),
                                  info.industry,  info.like_brand, info.like_color,
                                  info.like_star, info.like_style, info.qq,
                                  info.mobile,    info.weixin,     info.sinaWeibo};
    for (size_t i = 0; i < std::size(kProfileRows); ++i) {
        if (tv::Text* label = rowLabel(kProfileRows[i].panel, kProfileRows[i].label)) {
            label->setString(values[i]);
            label->setTextColor(kBlack);
        }
    }
    // Kept apart from the label because save() reads it from here; a name that was not edited goes
    // back as it came.
    m_weibo = info.sinaWeibo;
    auto* head = find<tv::ImageView>(std::string(kRows) + "/Panel_touxiang/Image_head");
    if (!head) return;
    head->setAdaptSizeToContent(false);
    // A cropped head picture stays until it is saved.
    if (!hasCroppedHead()) loadImage(head, info.photo);
}

void MyInfoView::bindRows() {
    const std::string rows = std::string(kRows) + "/";
    bindClick(rows + "Panel_touxiang", kTagHead, [this] { onHeadEvent(); });
    editText(kTagName, "Panel_xingming", "姓名", TxtInputView::kInputText, 16, "");
    bindClick(rows + "Panel_xingbie", kTagSex, [this] { showPanel(kSexPanel, true); });
    editText(kTagAge, "Panel_nianling", "年龄", TxtInputView::kInputNumber, 3, " ");
    bindClick(rows + "Panel_xingzuo", kTagConstellation,
              [this] { showPanel(kConstellationPanel, true); });
    editText(kTagBrand, "Panel_pinpai", "喜欢的品牌", TxtInputView::kInputText, 16, "");
    editText(kTagColor, "Panel_yanse", "喜欢的颜色", TxtInputView::kInputText, 16, "");
    editText(kTagStar, "Panel_mingren", "喜欢的名人", TxtInputView::kInputText, 16, "");
    editText(kTagStyle, "Panel_fengge", "喜欢的风格", TxtInputView::kInputText, 16, "");
    editText(kTagQQ, "Panel_QQ", "QQ", TxtInputView::kInputNumber, 20, " ");
    // The mobile number is shown only.
    if (tv::Widget* mobile = find(rows + "Panel_shouji")) addTempChild(mobile, kTagMobile);
    editText(kTagWeixin, "Panel_weixin", "微信", TxtInputView::kInputNumber, 16, " ");
    editText(kTagWeibo, "Panel_weibo", "微博", TxtInputView::kInputText, 30, "");
    bindClick(rows + "Button_baocun", kTagSave, [this] { save(); });
}

void MyInfoView::editText(int tag, const char* panel, const char* title, int inputType,
                          int maxLength, const char* note) {
    // The tap handler copies the row but keeps title and note as bare pointers, so callers must
    // pass string literals or text that lives as long as the screen.
    const Row& row = rowOf(tag);
    bindClick(std::string(kRows) + "/" + panel, tag,
              [this, tag, row, title, inputType, maxLength, note] {
                  auto* input = dynamic_cast<TxtInputView*>(
                      ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
                  tv::Text* label = rowLabel(row.panel, row.label);
                  // Without the input panel or the label there is nothing to edit, and the tap has
                  // no further effect.
                  if (!input || !label) return;
                  // The WeChat id is a number typed on the normal keyboard.
                  if (tag == kTagWeixin) input->setNumericKeyboard(false);
                  TxtInputView::CompleteCallback done;
                  // The Weibo text also comes back to this screen, because its label may hold a
                  // shortened form that must not be saved.
                  if (tag == kTagWeibo)
                      done = [this](const std::string& text) { modifystring(text); };
                  input->setComplete(label, inputType, title, true, maxLength, "", done, note);
              });
}

std::string MyInfoView::shortWeibo(const std::string& text) {
    // The limit counts bytes, not characters: 13 Latin letters are returned whole, while five
    // Chinese characters of 3 bytes each make 15 and are cut.
    if (text.size() <= kWeiboShown) return text;
    std::string shown;
    // Tries prefixes one character longer each time and keeps the last that fits, so no character
    // is split. Of those five Chinese characters, four take 12 bytes and the fifth would make 15,
    // so four and "..." are returned. A prefix that no longer grows ends the loop too.
    for (size_t count = 1;; ++count) {
        const std::string_view prefix = tv::Utf8::prefix(text, count);
        if (prefix.size() > kWeiboShown || prefix.size() == shown.size()) break;
        shown = std::string(prefix);
    }
    return shown + "...";
}

void MyInfoView::modifystring(const std::string& typed) {
    // The full text is kept first; only the label gets the cut one.
    m_weibo = typed;
    if (tv::Text* label = rowLabel("Panel_weibo", "Label_1")) label->setString(shortWeibo(typed));
}

// --- the head picture

void MyInfoView::onHeadEvent() { showPanel(kHeadPanel, true); }

void MyInfoView::onPhoto(const std::string& path) {
    // An empty path means there is no picture to go on with, and a path stored earlier stays as it
    // is.
    if (path.empty()) return;
    m_photoPath = path;
    // The path waits in m_photoPath for one second; if another photo arrives meanwhile,
    // onDelayBack uses the later path.
    scheduleOnce([this](float) { onDelayBack(); }, kDelayTimer, kPhotoDelay);
}

void MyInfoView::onDelayBack() {
    if (m_photoPath.empty()) return;
    // This upload is marked as a preview; the picture that becomes the head is sent by save()
    // after the crop.
    NetHttp::getInstance()->SaveUserHeadimg(m_photoPath, userId(), kPreviewType);
    headclipdata.imagePath = m_photoPath;
    headclipdata.returnViewId = ViewId::MyInfoView;
    // The crop screen gets a pointer, so the data has to sit in the global headclipdata and not in
    // a local that ends with this method.
    ViewManger::getInstance()->showView(ViewId::HeadClipView, static_cast<void*>(&headclipdata));
}

// --- saving

void MyInfoView::save() {
    NetHttp* net = NetHttp::getInstance();
    // Both profile requests must have finished before a new save starts, so repeated taps do not
    // send the same profile twice.
    if (net->inFlight(Cmd::kSaveProfile) > 0 || net->inFlight(Cmd::kSavePublicProfile) > 0) return;
    ProfileForm form;
    form.nickName = labelText("Panel_xingming", "Label_1");
    form.sex = labelText("Panel_xingbie", "Label_1");
    form.age = labelText("Panel_nianling", "Label_81");
    form.constellation = labelText("Panel_xingzuo", "Label_1");
    form.likeStyle = labelText("Panel_fengge", "Label_1");
    form.likeColor = labelText("Panel_yanse", "Label_1");
    form.likeBrand = labelText("Panel_pinpai", "Label_1");
    form.likeStar = labelText("Panel_mingren", "Label_81");
    form.qq = labelText("Panel_QQ", "Label_1");
    form.shownMobile = labelText("Panel_shouji", "Label_1");
    form.weixin = labelText("Panel_weixin", "Label_81");
    // The whole Weibo name, not the shortened one the label shows.
    form.sinaWeibo = m_weibo;
    form.userId = userId();
    form.userMobile = DataCenter::getInstance()->m_userMobile;
    // The same filled form goes out twice in two encodings, as JSON for one request and as form
    // fields for the other.
    net->SaveUserInfo(form.json());
    net->SaveUserPublicInfo(form.form());
    // Without a crop the stored head picture is left alone.
    if (hasCroppedHead()) net->SaveUserHeadimg(value().asString(), userId(), kHeadType);
}
