#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"
#include "platform/engine/Value.h"
#include "protocol/ReMoData.h"
#include "wardrobe/ModelGesture.h"

namespace tv {
class Event;
class EventListenerCustom;
class EventListenerTouchAllAtOnce;
class ImageView;
class Layout;
}  // namespace tv

// Waits for the stored model: the widget calls it once when the model data has arrived.
class RemoDataWaiter {
public:
    virtual ~RemoDataWaiter() = default;
    virtual void operator()() = 0;
};

// The screen waiting for the model data (the body profile), null when none.
extern RemoDataWaiter* pparentview;

// The user's virtual model: a male and a female body of separate pictures (torso, arms, legs),
// a head of six stacked pictures (hair, face shape, eyes, eyebrows, nose, mouth) and the garments
// put on it, one per slot. It is a view but never a screen: an embedding screen builds it with
// the view id 0, adds it to a panel of its own and scales it to fit. It asks the server for a
// user's stored model, draws it at the user's height, dresses it and, with editing on, lets the
// fingers drag, pinch and turn the garments (or turn an arm or a leg of an undressed model).
class MoXingView : public ViewBase {
public:
    using FitCallback = void (MoXingView::*)(tv::ImageView* image, const tv::Size& size);
    using PartMap = std::map<ReMoData::Part, tv::ImageView*>;
    using ClothesMap = std::map<ReMoData::Clothes, tv::RefPtr<tv::ImageView>>;
    using HeadList = std::vector<tv::ImageView*>;

    static constexpr const char* kLayout =
        "2_NewUi_Renmo_man_woman/2_NewUi_Renmo_man_woman.ExportJson";
    static constexpr int kBoy = 1;
    static constexpr int kGirl = 2;
    static constexpr int kEditPriority = -10;

    explicit MoXingView(int viewId);
    ~MoXingView() override;

    // The scale that fits a node of `content` into `box` (smaller of both ratios); 1 when either
    // has no size.
    static float fitScale(const tv::Size& box, const tv::Size& content);

    // --- used by the embedding screens
    // Asks for the user's stored model; its answer is handled once.
    void queryInit(int userId);
    // Stops listening for the model answers; the embedding screen calls it when it leaves.
    void delEvt();
    void setEdit(bool on);
    // Puts a garment of a wardrobe category on (the category's slot, replacing what it wore).
    tv::ImageView* addClothes(int categoryCode, const std::string& url);
    void removeClothes(int categoryCode);

    // --- the model
    void SetRemoSexVisable(int sex);
    int sex() const { return m_sex; }
    tv::Layout* getBody() const;
    const PartMap* getPartMap() const;
    const HeadList& getHead() const;
    const ClothesMap* getClothesMap() const;
    tv::ImageView* getPart(ReMoData::Part part) const;
    bool isBody(const tv::Node* image) const;
    void setHeadData(const tv::ValueVector& values);
    void SetBobyData(const std::string& url);
    void SetDoubleleg(const std::string& leftUrl, const std::string& rightUrl);
    void setRemohigh();
    // The record of the shown sex in the user state, made there from the body when missing.
    ReMoData* getData();
    void initReMoData(ReMoData* data);

    // --- pictures with a fit callback
    using ViewBase::loadImage;
    void loadImage(tv::ImageView* image, const std::string& url, FitCallback fit);
    void onLoadComplete(tv::EventCustom* event) override;
    bool hasFitCallback(const std::string& url) const { return m_fitCallbacks.count(url) > 0; }

    // --- garments
    tv::ImageView* addClothes(ReMoData::Clothes slot, const std::string& url);
    void removeClothes(ReMoData::Clothes slot);
    void removeAllClothes();
    tv::ImageView* getClothes(ReMoData::Clothes slot) const;
    static ReMoData::Clothes getClothesType(int categoryCode);
    void setSelectClothes(int categoryCode);
    int selectClothes() const { return m_selectClothes; }
    void setSex(int sex);
    void setData(ReMoData* data);

    // --- touch editing
    bool isEditing() const { return m_touchListener != nullptr; }
    tv::Node* getSelectTarget() const;
    tv::ImageView* selectPart() const { return m_selectPart; }
    void onAllTouchBegin(const std::vector<tv::Touch*>& touches, tv::Event* event);
    void onAllTouchMove(const std::vector<tv::Touch*>& touches, tv::Event* event);
    void onAllTouchEnded(const std::vector<tv::Touch*>& touches, tv::Event* event);
    void onAllTouchCancelled(const std::vector<tv::Touch*>& touches, tv::Event* event);

    void onEnter() override;
    void onExit() override;

    // Written by the body profile; the vertical scale of the body panel after the height.
    float m_heightScale = 1;
    // How far a dragged garment may pass the left and right edges of the visible area.
    float m_dragMarginLeft = 0;
    float m_dragMarginRight = 0;

private:
    void parseParts(PartMap& parts, tv::Layout* panel, HeadList& head);
    void onRenmoInitBack();
    void onRenmoBodyBack();
    void stopInitListener();

    // Fit callbacks.
    void moveshoubi(tv::ImageView* image, const tv::Size& size);
    void movedoubleleg(tv::ImageView* image, const tv::Size& size);
    void moveShangYi(tv::ImageView* image, const tv::Size& size);
    void moveKuzi(tv::ImageView* image, const tv::Size& size);
    void moveXieZi(tv::ImageView* image, const tv::Size& size);
    void moveDangPin(tv::ImageView* image, const tv::Size& size);
    static FitCallback fitOf(ReMoData::Clothes slot);
    void spreadPair(ReMoData::Part left, ReMoData::Part right, float startWidth, tv::Size& lastSize,
                    const tv::Size& size);
    ClothesMap* clothesMap();

    // Touch editing.
    void takeBaseline(const tv::Node* target);
    void selectLimb();
    void dragStep(tv::Node* target, bool body, const tv::Touch& finger);
    void pinchStep(tv::Node* target, bool body);
    ModelGesture::Area editArea() const;
    ReMoData::Part partOf(const tv::Node* image) const;

    bool m_touchGate = true;
    tv::EventListenerTouchAllAtOnce* m_touchListener = nullptr;
    tv::Vec2 m_lastTouchPos;
    tv::Vec2 m_targetStartPos;
    tv::Vec2 m_rotateRef;
    tv::ImageView* m_selectPart = nullptr;
    int m_selectClothes = 0;
    int m_lastTouchCount = 0;
    float m_pinchStartDist = 0;
    float m_targetStartScale = 1;
    float m_targetStartRotation = 0;
    tv::Layout* m_bodyMan = nullptr;
    tv::Layout* m_bodyWoman = nullptr;
    PartMap m_partsMan;
    PartMap m_partsWoman;
    ClothesMap m_clothesMan;
    ClothesMap m_clothesWoman;
    int m_sex = 0;
    HeadList m_headMan;
    HeadList m_headWoman;
    std::map<std::string, FitCallback> m_fitCallbacks;
    tv::Size m_torsoSize;
    tv::Size m_legSize;
    std::map<int, tv::RefPtr<tv::Touch>> m_touches;
    tv::EventListenerCustom* m_initListener = nullptr;
};
