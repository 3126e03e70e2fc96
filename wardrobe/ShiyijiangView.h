#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "wardrobe/MoXingView.h"
#include "wardrobe/ModelSaveTally.h"

namespace tv {
class TextField;
}  // namespace tv

class InputCtrl;
class ReMoPartData;

// The body profile (view 89): the user's model beside the sex choice and five measurements
// (height, weight, bust, waist, hip). The next button saves what was typed as parts of the
// stored model and, once the server has taken them, shows the summary, whose next button leads
// to the face and hair editor.
class ShiyijiangView : public ViewBase, public RemoDataWaiter {
public:
    static constexpr const char* kLayout =
        "2_NewUi_TAguanzhudemingren/2_NewUi_TAguanzhudemingren.ExportJson";
    static constexpr const char* kSelected = "renmo_sex_select.png";
    static constexpr const char* kNormal = "renmo_sex_normal.png";
    static constexpr const char* kSaved = "保存成功";
    static constexpr const char* kSaveFailed = "保存失败，请稍后再试";
    static constexpr const char* kNothingTyped = "请填写身材数据";
    static constexpr const char* kNotNumber = "请填写正确的数字";
    static constexpr int kMeasurements = 5;
    static constexpr int kFieldLength = 3;

    explicit ShiyijiangView(int viewId);
    ~ShiyijiangView() override;

    void onEnter() override;
    void onExit() override;

    // The model data has arrived: the screen shows the stored sex and measurements.
    void operator()() override;
    void onSelectSex(int sex);
    void initStep2();
    void initStep3();
    void next();
    void step1();
    void step2();
    void step3();
    // Sends each part as a saved part of the model; SendBodyInfonew sends a body text as it is.
    void SendBodyInfo(const std::vector<ReMoPartData*>& parts);
    void SendBodyInfonew(const std::string& json);

    int step() const { return m_step; }
    MoXingView* model() const { return m_moxing.get(); }
    tv::TextField* field(int index) const;

private:
    void bindFields();
    void hideSexChoice();
    void saveMeasurements();
    void onSaveResult(int code);
    static void showSexButton(tv::Widget* button, bool selected);

    tv::RefPtr<MoXingView> m_moxing;
    tv::Widget* m_form = nullptr;
    tv::Widget* m_summary = nullptr;
    int m_step = 0;
    tv::Widget* m_popup = nullptr;
    std::array<std::unique_ptr<InputCtrl>, kMeasurements> m_inputs;
    ModelSaveTally m_saves;
};
