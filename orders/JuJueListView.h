#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class ScrollView;
class TextField;
}  // namespace tv

// The quick-reply picker (panel 108): a list of ready-made phrases of one set (reject reasons,
// certification reasons or gift words). A tap on a phrase writes it into the caller's field,
// hands it to the caller's callback and closes the panel. While it is shown the screen below
// does not get the back key.
class JuJueListView : public ViewBase {
public:
    using ChosenCallback = std::function<void(const std::string& phrase)>;

    static constexpr const char* kLayout =
        "2_NewUi_jujuedankuaijiexuanxiang/2_NewUi_jujuedankuaijiexuanxiang.ExportJson";
    static constexpr const char* kTitle = "快捷回复";
    static constexpr float kRowPitch = 90;

    explicit JuJueListView(int viewId);
    ~JuJueListView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    // Fills the list with the phrases of one set (0, 1, 2, 4 or 5).
    void initScroll(short set);
    // Where the chosen phrase goes; either may be empty.
    void setComplete(tv::TextField* field, ChosenCallback onChosen);

    const std::vector<std::string>& shownPhrases() const { return *m_shownSet; }
    tv::ScrollView* list() const { return m_list; }

private:
    void addRow(size_t index, const std::string& phrase);
    void onRowTap(size_t index);
    void muteScreen();
    void unmuteScreen();

    ChosenCallback m_onChosen;
    tv::ScrollView* m_list = nullptr;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    // Held, so a caller that leaves while the panel is open leaves no dangling field.
    tv::RefPtr<tv::TextField> m_target;
    const std::vector<std::string>* m_shownSet;
    tv::RefPtr<ViewBase> m_screen;
    bool m_screenMuted = false;
};
