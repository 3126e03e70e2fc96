#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/ViewBase.h"
#include "wardrobe/ModelSaveTally.h"

namespace tv {
class EventListenerCustom;
class ImageView;
class ScrollView;
}  // namespace tv

class TabBarCtrl;

// The face and hair editor (view 24): the six head pieces of the model (hair, face shape, eyes,
// eyebrows, nose, mouth) picked from numbered thumbnails, a preview of the head, and saving the
// choices as the stored model's head parts.
class MyEVersion : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_shiyijian/2_NewUi_shiyijian.ExportJson";
    static constexpr const char* kSaved = "资料已保存，在您每次体验穿搭服务时提供身型参考";
    static constexpr const char* kSaveFailed = "保存失败，请稍后再试";
    static constexpr const char* kNoModel = "模特数据尚未加载，请稍后再试";
    static constexpr float kMessageSeconds = 2;
    static constexpr int kPieces = 6;
    enum Tag { kTagBack = 1, kTagSave = 2 };

    // The numbers one piece offers a model of the sex (2 girl, anything else boy).
    struct Range {
        int count;
        int first;
    };
    static Range range(int piece, int sex);

    explicit MyEVersion(int viewId);
    ~MyEVersion() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    // Fills the grid with the selected piece's thumbnails.
    void updateShow();
    // Every preview shows its choice.
    void updateLianXing();
    void saveToServer();

    TabBarCtrl* tabBar() const { return m_tabBar.get(); }
    tv::ScrollView* grid() const { return m_grid; }
    tv::ImageView* preview(int piece) const;
    // The picture number chosen for a piece.
    int choice(int piece) const;

private:
    void onPartClick(int number);
    void onRenmoInitBack();
    void onSaveResult(int code);
    void showChoice(int piece);

    std::unique_ptr<TabBarCtrl> m_tabBar;
    std::vector<tv::ImageView*> m_heads;
    tv::ScrollView* m_grid = nullptr;
    ModelSaveTally m_saves;
    tv::EventListenerCustom* m_initListener = nullptr;
};
