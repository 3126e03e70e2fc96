#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "business/MingRenExp.h"

namespace tv {
class TextField;
}  // namespace tv
class ResponseResult;

// The application to become a celebrity (view 77): six fields and up to four past experiences,
// each edited in a panel of its own over the form.
class ShenQingMinrenView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_mingrenshenqingzhiliao/2_NewUi_mingrenshenqingzhiliao.ExportJson";
    static constexpr const char* kBadContactText = "联系方式有误";
    static constexpr const char* kIncompleteText = "证明人及经历不能为空";
    static constexpr const char* kEmptyFieldText = "数据不能为空";
    static constexpr const char* kBadIdText = "无效的身份证号码";
    static constexpr const char* kNoExperienceText = "过往经历至少填写一项";
    static constexpr const char* kAcceptedText = "我们已经受理你的申请，将在1-3天内给你答复";
    static constexpr const char* kRefusedText = "资料提交失败";
    static constexpr float kMessageSeconds = 1.0f;
    static constexpr int kExperiences = 4;
    static constexpr int kMobileLength = 11;
    // Summaries longer than this show their first 18 characters and "...".
    static constexpr int kSummaryLength = 18;
    enum Tag { kTagCommit = 2, kTagFinish };

    // The six fields in the order they are sent.
    enum Field { kName, kNickName, kIdentity, kType, kMobile, kPublicAccount, kFields };

    explicit ShenQingMinrenView(int viewId);

    void onEnter() override;
    void onBackKey() override;

    void commit();
    void onExpCompete();
    bool isEditorShown() const;
    const MingRenExp* experience(int slot) const;
    int editedSlot() const { return m_editedSlot; }

    // "[...]" of the complete experiences in slot order.
    std::string experienceText() const;
    static std::string summaryOf(const std::string& text);

private:
    void bindForm();
    void bindEditor();
    void openEditor(int slot);
    void setExpVisible(bool visible);
    void setExpData(int slot);
    void showSummary(int slot, const MingRenExp& experience);
    std::string fieldText(Field field) const;
    void onSubmitBack(const ResponseResult& result);

    std::array<std::unique_ptr<MingRenExp>, kExperiences> m_experiences;
    std::array<tv::Widget*, kExperiences> m_rows{};
    tv::Widget* m_editor = nullptr;
    tv::Widget* m_finish = nullptr;
    int m_editedSlot = -1;
    std::array<tv::TextField*, kFields> m_fields{};
    tv::TextField* m_referee = nullptr;
    tv::TextField* m_contact = nullptr;
    tv::TextField* m_content = nullptr;
};
