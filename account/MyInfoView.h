#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

class DarenInfo;
namespace tv {
class ScrollView;
class Text;
}  // namespace tv

// The profile editor (view 22): head picture, name, sex, age, constellation, favourites, QQ,
// WeChat and Weibo, each edited in place and saved to the app server and the platform. Its value
// is the cropped head picture when the head crop opened it.
class MyInfoView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_wodeziliao/2_NewUi_wodeziliao.ExportJson";
    static constexpr const char* kDelayTimer = "onDelayBack";
    static constexpr float kPhotoDelay = 1.0f;
    // The Weibo label shows at most this many bytes, cut between characters, then "...".
    static constexpr size_t kWeiboShown = 13;
    enum Tag {
        kTagHead = 3,
        kTagName = 4,
        kTagSex = 5,
        kTagAge = 6,
        kTagConstellation = 7,
        kTagBrand = 8,
        kTagColor = 9,
        kTagStar = 10,
        kTagStyle = 11,
        kTagQQ = 12,
        kTagMobile = 13,
        kTagWeixin = 14,
        kTagWeibo = 15,
        kTagSave = 16,
    };
    static const char* const kConstellations[12];

    explicit MyInfoView(int viewId);
    ~MyInfoView() override;

    void onEnter() override;
    void onExit() override;

    void save();
    // The text shown for a Weibo name.
    static std::string shortWeibo(const std::string& text);
    const std::string& photoPath() const { return m_photoPath; }

private:
    void bindChoosers();
    void buildConstellations();
    void onInfoBack(const DarenInfo& info);
    void bindRows();
    void editText(int tag, const char* label, const char* title, int inputType, int maxLength,
                  const char* note);
    void onHeadEvent();
    void onPhoto(const std::string& path);
    void onDelayBack();
    void modifystring(const std::string& typed);
    std::string labelText(const char* row, const char* label) const;
    tv::Text* rowLabel(const char* row, const char* label) const;
    void showPanel(const char* name, bool shown);
    bool hasCroppedHead() const;

    std::string m_photoPath;
    // What was typed for Weibo; the label may show it shortened.
    std::string m_weibo;
    tv::RefPtr<tv::Widget> m_constellationRow;
};
