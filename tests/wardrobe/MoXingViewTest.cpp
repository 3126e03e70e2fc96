/*
 * Tests the widget that draws a model with head pieces, body pictures and garments, and the touch
 * editing of it. A test builds the widget with makeModel and then either answers its kModel
 * request through modelWith or just makes one sex visible through plainModel. A picture arrives
 * later through completeDownload, or it is already in the cache and is then fitted inside
 * addClothes itself. The records in DataCenter outlive the widget, so loops that build several
 * models remove the panel and clear the records between passes. The touch tests let a frame pass
 * before a move, because a further move in the same frame is not counted as a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/ImageDownloader.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/ReMoPartData.h"
#include "support/LogCapture.h"
#include "support/ScreenFixture.h"
#include "tools/demo-server/DemoServer.h"
#include "wardrobe/MoXingView.h"
#include "wardrobe/ModelFingers.h"
#include "wardrobe/MoxingOprHelper.h"

namespace {

using tvtest::ModelFingers;

constexpr int kModel = Cmd::kModel;
// The sexes as the server writes them. The widget reports MoXingView::kBoy and kGirl instead, so
// the test cases carry both.
constexpr int kServerBoy = 0;
constexpr int kServerGirl = 1;

const std::string kTorsoUrl = "http://img.test/body/torso.png";
const std::string kLeftLegUrl = "http://img.test/body/leg-left.png";
const std::string kRightLegUrl = "http://img.test/body/leg-right.png";
const std::string kTopUrl = "http://img.test/garment/top.png";
const std::string kTop2Url = "http://img.test/garment/top-2.png";
const std::string kTrousersUrl = "http://img.test/garment/trousers.png";

// One text value serves the different kinds of part: a picture number for a head piece, a URL for
// a body picture, a number for the height.
struct StoredPart {
    int point;
    std::string value;
};

// Writes the answer by hand, with ids counted from 3001 and the same neutral placement for each
// part: zoom 100, no offset, no rotation. Values are not escaped. No parts give an empty array,
// which is still a successful answer.
std::string modelAnswer(int serverSex, const std::vector<StoredPart>& parts) {
    std::string list;
    int id = 3000;
    for (const StoredPart& part : parts) {
        list += std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(++id) +
                R"(,"point":)" + std::to_string(part.point) + R"(,"imageUrl":")" + part.value +
                R"(","zoom":100,"left":0,"top":0,"rotationAngle":0,"modelSex":)" +
                std::to_string(serverSex) + "}";
    }
    return R"({"responseCode":1,"responseMsg":"ok","modelAttibutes":[)" + list + "]}";
}

// A whole model: every head piece, the body pictures and the height.
std::vector<StoredPart> wholeModel(const std::string& height) {
    // The first six entries follow the order of the head images: points 16, 6, 9, 10, 8 and 7 fill
    // images 0 to 5. Points 5, 1 and 2 are the torso and the two legs, and 17 is the height.
    return {{16, "4"}, {6, "2"},       {9, "3"},         {10, "5"},         {8, "6"},
            {7, "7"},  {5, kTorsoUrl}, {1, kLeftLegUrl}, {2, kRightLegUrl}, {17, height}};
}

// Counts how often the widget reports that its data has arrived. A test puts its address in
// pparentview before the answer comes.
class CountingWaiter : public RemoDataWaiter {
public:
    void operator()() override { ++calls; }
    int calls = 0;
};

class MoXingViewTest : public tvtest::ScreenFixture {
protected:
    void TearDown() override {
        // The waiters are locals of the tests, so the global pointer must not outlive a test that
        // ended before the widget cleared it.
        pparentview = nullptr;
        ScreenFixture::TearDown();
    }

    // The widget in a panel of its own size at the origin, so world and model points agree.
    MoXingView* makeModel(float scale = 1) {
        // The panel shrinks with the model, so a scale of 0.5 gives 360 x 640 and the model still
        // fills it exactly.
        m_panel = addPanel(tv::Size(720 * scale, 1280 * scale));
        auto* model = new MoXingView(0);
        model->autorelease();
        model->setScale(scale);
        // The panel holds the model from here on, so taking m_panel off its parent takes the model
        // along. m_panel names only the latest panel.
        m_panel->addChild(model);
        return model;
    }
    MoXingView* modelWith(int serverSex, const std::vector<StoredPart>& parts) {
        MoXingView* model = makeModel();
        // The request has to be out before the answer is given. Pictures named in the parts stay
        // waited for until a test completes their downloads.
        model->queryInit(57);
        EXPECT_TRUE(answer(kModel, modelAnswer(serverSex, parts)));
        return model;
    }
    // A model of the sex that shows at once, without stored parts (no downloads to wait for).
    MoXingView* plainModel(int sex = MoXingView::kGirl) {
        MoXingView* model = makeModel();
        model->SetRemoSexVisable(sex);
        return model;
    }
    static std::string headPicture(MoXingView* model, size_t piece) {
        // Reads the image by position among the head pieces; at() throws on a position that does
        // not exist.
        return model->getHead().at(piece)->textureName();
    }
    static float x(tv::Node* node) { return node->position().x; }
    static float y(tv::Node* node) { return node->position().y; }

    tv::Layout* m_panel = nullptr;
};

// --- the stored model

TEST_F(MoXingViewTest, BuiltWithBothBodiesHiddenAndTheFirstHair) {
    MoXingView* model = makeModel();
    ASSERT_NE(model->rootWidget(), nullptr);
    // A sex of 0 means that neither body has been chosen yet.
    EXPECT_EQ(model->sex(), 0);
    EXPECT_EQ(model->getBody(), nullptr);
    for (const char* body : {"Panel_renmo_nan", "Panel_renmo_nv"}) {
        tv::Widget* panel = findWidget(model->rootWidget(), body);
        ASSERT_NE(panel, nullptr) << body;
        EXPECT_FALSE(panel->isVisible()) << body;
        tv::Widget* hair = findWidget(panel, "Image_toufa");
        ASSERT_NE(hair, nullptr);
        EXPECT_EQ(dynamic_cast<tv::ImageView*>(hair)->textureName(), "eVersion/0/1.png");
        EXPECT_EQ(hair->contentSize(), tv::Size(720, 800));
        EXPECT_EQ(findWidget(panel, "Image_zuiba")->contentSize(), tv::Size(720, 580));
    }
    EXPECT_EQ(model->getClothesMap(), nullptr);
    // Garments hang on the visible body, so before a sex is chosen there is nothing to dress and
    // null comes back.
    EXPECT_EQ(model->addClothes(800020, kTopUrl), nullptr);
}

TEST_F(MoXingViewTest, TheStoredModelOfEitherSexIsDrawnWithItsHeadBodyAndHeight) {
    struct Case {
        int serverSex;
        int shownSex;
        const char* height;
        float scaleY;
        float scaleX;
    };
    // The body is stretched by half the relative difference from a base height, 170 for the boy
    // and 160 for the girl, and its width by a fifth of that stretch. For 180: 180 / 170 - 1 is
    // 0.0588, so the height scale is 1.0294 and the width scale 1.0059. For the girl's 120: -0.25
    // gives 0.875 and 0.975. A height of 250 counts as 210 and gives 1.1176.
    const Case cases[] = {
        {kServerBoy, MoXingView::kBoy, "180", 1 + (180 / 170.f - 1) * 0.5f,
         1 + 0.2f * (180 / 170.f - 1) * 0.5f},
        {kServerGirl, MoXingView::kGirl, "120", 0.875f, 1 - 0.2f * 0.125f},
        // Taller than the model shows: the tallest it shows.
        {kServerBoy, MoXingView::kBoy, "250", 1 + (210 / 170.f - 1) * 0.5f,
         1 + 0.2f * (210 / 170.f - 1) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        CountingWaiter waiter;
        pparentview = &waiter;
        MoXingView* model = modelWith(c.serverSex, wholeModel(c.height));
        EXPECT_EQ(model->sex(), c.shownSex);
        // The shown sex is also written to DataCenter, where other code can read it.
        EXPECT_EQ(DataCenter::getInstance()->m_remoSex, c.shownSex);
        ASSERT_NE(model->getBody(), nullptr);
        EXPECT_TRUE(model->getBody()->isVisible());
        const std::vector<std::string> head = {"eVersion/0/4.png", "eVersion/1/2.png",
                                               "eVersion/2/3.png", "eVersion/3/5.png",
                                               "eVersion/4/6.png", "eVersion/5/7.png"};
        for (size_t piece = 0; piece < head.size(); ++piece)
            EXPECT_EQ(headPicture(model, piece), head[piece]) << piece;
        // The body pictures are only asked for here; no download is completed, so they must still
        // be on the waiting list.
        for (const std::string& url : {kTorsoUrl, kLeftLegUrl, kRightLegUrl})
            EXPECT_TRUE(model->isWaitingFor(url)) << url;
        EXPECT_NEAR(model->getBody()->scaleY(), c.scaleY, 1e-4);
        EXPECT_NEAR(model->getBody()->scaleX(), c.scaleX, 1e-4);
        EXPECT_NEAR(model->m_heightScale, c.scaleY, 1e-4);
        EXPECT_EQ(waiter.calls, 1);
        // The widget clears the pointer after its one call, so the local waiter is not called
        // again.
        EXPECT_EQ(pparentview, nullptr);

        // Later answers are not listened for.
        EXPECT_TRUE(answer(kModel, modelAnswer(c.serverSex, {{16, "9"}})));
        EXPECT_EQ(headPicture(model, 0), "eVersion/0/4.png");
        // Listener, widget and records all go before the next case, or the next model would meet
        // the parts stored by this one.
        model->delEvt();
        m_panel->removeFromParent();
        DataCenter::getInstance()->setBoyRemoData(nullptr);
        DataCenter::getInstance()->setGirlRemoData(nullptr);
    }
}

TEST_F(MoXingViewTest, MissingHeadPiecesMoveTheLaterOnesUpAndUnknownNumbersKeepThePicture) {
    // No face shape: the face-shape image shows the eyes' number, the mouth keeps its picture.
    MoXingView* model =
        modelWith(kServerGirl, {{16, "30"}, {9, "8"}, {10, "2"}, {8, "3"}, {7, "4"}});
    // The five values fill images 0 to 4 in turn, so image 1 gets 8 where the face shape would
    // have been, and image 5 gets nothing.
    EXPECT_EQ(headPicture(model, 0), "eVersion/0/30.png");
    EXPECT_EQ(headPicture(model, 1), "eVersion/1/8.png");
    EXPECT_EQ(headPicture(model, 4), "eVersion/4/4.png");
    EXPECT_EQ(headPicture(model, 5), "eVersion/5/12.png");
    // A number without a picture keeps the piece as it was.
    model->setHeadData({tv::Value("abc"), tv::Value(999)});
    EXPECT_EQ(headPicture(model, 0), "eVersion/0/30.png");
    EXPECT_EQ(headPicture(model, 1), "eVersion/1/8.png");
}

TEST_F(MoXingViewTest, AUserWithoutAStoredModelKeepsTheLayoutsPicturesAndStillRefreshesTheWaiter) {
    CountingWaiter waiter;
    pparentview = &waiter;
    MoXingView* model = makeModel();
    model->queryInit(57);
    EXPECT_EQ(requestMember(kModel, "userId"), "57");
    // Without a stored height the body is not stretched.
    const float scaleBefore = 1;
    EXPECT_TRUE(answer(kModel, R"({"responseCode":1,"modelAttibutes":[]})"));
    // An empty answer names no sex, so the widget shows the one DataCenter already holds.
    EXPECT_EQ(model->sex(), DataCenter::getInstance()->m_remoSex);
    EXPECT_EQ(headPicture(model, 0), "eVersion/0/1.png");
    EXPECT_EQ(model->getBody()->scaleY(), scaleBefore);
    // The waiter is told even when nothing is stored, since it would otherwise wait on.
    EXPECT_EQ(waiter.calls, 1);
}

// Over the demo server, with the pictures downloaded too: the demo user's girl, then the boy a
// piece saved for the male makes of her.
TEST_F(MoXingViewTest, TheStoredModelOfEachSexArrivesFromTheServerAndIsDrawn) {
    useDemoServer();
    // Downloads go through NetHttp for this test instead of the recording downloader that the
    // other tests complete by hand.
    ImageDownloader::install(NetHttp::getInstance());
    logIn(57);
    struct Case {
        int sex;
        const char* hair;
        const char* torso;
        tv::Size torsoSize;
        float scaleY;
    };
    // The order of the cases matters: the boy appears only after the hair saved at the end of the
    // first pass. A stored height of 165 gives 1.0156 against the girl's 160 and 0.9853 against
    // the boy's 170.
    const Case cases[] = {
        {MoXingView::kGirl,
         "eVersion/0/40.png",
         "model-torso-female.png",
         {166, 268},
         1 + (165 / 160.f - 1) / 2},
        {MoXingView::kBoy,
         "eVersion/0/5.png",
         "model-torso-male.png",
         {188, 284},
         1 + (165 / 170.f - 1) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.torso);
        MoXingView* model = makeModel();
        model->queryInit(57);
        settle();
        // The picture URLs are known only once the model answer is in, so the downloads get a
        // second round.
        settle();
        ASSERT_EQ(model->sex(), c.sex);
        EXPECT_EQ(headPicture(model, 0), c.hair);
        tv::ImageView* torso = model->getPart(ReMoData::Torso);
        const std::string url = demoServer().pictureUrl(c.torso);
        EXPECT_EQ(torso->textureName(), ViewBase::imageCachePath(url));
        // The torso takes the picture's own size; it is not fitted into a box as garments are.
        EXPECT_EQ(torso->contentSize(), c.torsoSize);
        EXPECT_NEAR(model->getBody()->scaleY(), c.scaleY, 1e-4);
        model->delEvt();
        m_panel->removeFromParent();
        step();
        // The next model: the girl's hair saved as a boy's piece.
        ReMoPartData hair;
        hair.point = ReMoData::Hair;
        hair.value = "5";
        // Uses the server's numbering, in which 0 is the boy. Saving one piece under it makes the
        // next queryInit return a boy with hair 5.
        hair.modelSex = 0;
        NetHttp::getInstance()->saveRenmo(&hair);
        settle();
    }
    // Puts the recording downloader back in place of the NetHttp one.
    ImageDownloader::install(&downloads());
}

// --- body pictures

TEST_F(MoXingViewTest, TheArmsFollowTheTorsoWidthAndTheGirlsLegsTheirPictures) {
    MoXingView* boy = modelWith(kServerBoy, {{5, kTorsoUrl}, {1, kLeftLegUrl}, {2, kRightLegUrl}});
    tv::ImageView* leftArm = boy->getPart(ReMoData::LeftArm);
    tv::ImageView* rightArm = boy->getPart(ReMoData::RightArm);
    ASSERT_NE(leftArm, nullptr);
    // Taken before the torso arrives, as the arms move relative to where the layout put them.
    const float left = x(leftArm);
    const float right = x(rightArm);
    completeDownload(kTorsoUrl, 200, 280);
    // An arm moves by half the change in torso width: from 188 to 200 is 12, so the two arms shift
    // by 6 in opposite directions.
    EXPECT_EQ(x(leftArm), left + 6);
    EXPECT_EQ(x(rightArm), right - 6);
    EXPECT_EQ(boy->getPart(ReMoData::Torso)->contentSize(), tv::Size(200, 280));
    // A second torso is measured against the first.
    boy->SetBobyData("http://img.test/body/torso-2.png");
    completeDownload("http://img.test/body/torso-2.png", 188, 280);
    // From 200 back to 188 is -12, which undoes the first shift. Measured against the layout
    // again, the change would be 0 and the arms would stay 6 off.
    EXPECT_EQ(x(leftArm), left);
    // A boy's legs are never fitted.
    const float leftLeg = x(boy->getPart(ReMoData::LeftLeg));
    completeDownload(kLeftLegUrl, 95, 460);
    EXPECT_EQ(x(boy->getPart(ReMoData::LeftLeg)), leftLeg);
    boy->delEvt();
    m_panel->removeFromParent();
    DataCenter::getInstance()->setBoyRemoData(nullptr);
    DataCenter::getInstance()->setGirlRemoData(nullptr);

    // Fresh URLs are needed, because the boy's completed downloads are in the cache and a cached
    // picture is used without waiting for a download.
    const std::string girlTorso = "http://img.test/girl/torso.png";
    const std::string girlLeftLeg = "http://img.test/girl/leg-left.png";
    const std::string girlRightLeg = "http://img.test/girl/leg-right.png";
    MoXingView* girl =
        modelWith(kServerGirl, {{5, girlTorso}, {1, girlLeftLeg}, {2, girlRightLeg}});
    const float girlArm = x(girl->getPart(ReMoData::LeftArm));
    completeDownload(girlTorso, 167, 268);  // one pixel wider: half of it is nothing
    EXPECT_EQ(x(girl->getPart(ReMoData::LeftArm)), girlArm);
    const float girlLeft = x(girl->getPart(ReMoData::LeftLeg));
    const float girlRight = x(girl->getPart(ReMoData::RightLeg));
    completeDownload(girlLeftLeg, 85, 470);
    completeDownload(girlRightLeg, 85, 470);
    // The first leg moves both by 5; the second is measured against the first, so nothing more.
    EXPECT_EQ(x(girl->getPart(ReMoData::LeftLeg)), girlLeft + 5);
    EXPECT_EQ(x(girl->getPart(ReMoData::RightLeg)), girlRight - 5);
}

TEST_F(MoXingViewTest, PicturesLoadOnlyForJpgAndPngAndOneDownloadServesEveryWaitingImage) {
    MoXingView* model = plainModel();
    tv::ImageView* torso = model->getPart(ReMoData::Torso);
    // The ending is compared with its case, so .JPG is refused like .gif, a URL without an ending
    // and an empty one.
    for (const char* url :
         {"http://img.test/a.JPG", "http://img.test/a.gif", "http://img/none", ""}) {
        model->loadImage(torso, url, nullptr);
        EXPECT_FALSE(model->isWaitingFor(url)) << url;
    }
    EXPECT_TRUE(downloads().urls().empty());

    // A garment and a plain image wait for one URL: one download serves both, and only the
    // garment, which asked for it, is fitted.
    tv::ImageView* top = model->addClothes(800020, kTopUrl);
    auto* plain = tv::ImageView::create();
    model->rootWidget()->addChild(plain);
    model->loadImage(plain, kTopUrl);
    // The second image joins the list of those waiting for the URL instead of starting a second
    // download.
    EXPECT_EQ(model->waitingWidgetCount(kTopUrl), 2u);
    EXPECT_EQ(downloads().urls().size(), 1u);
    completeDownload(kTopUrl, 360, 176);
    EXPECT_EQ(top->textureName(), ViewBase::imageCachePath(kTopUrl));
    EXPECT_EQ(plain->textureName(), ViewBase::imageCachePath(kTopUrl));
    // The garment is doubled to fill its box, while the plain image keeps the picture's 360 x 176.
    EXPECT_EQ(top->contentSize(), tv::Size(720, 352));
    EXPECT_EQ(plain->contentSize(), tv::Size(360, 176));
    EXPECT_FALSE(model->isWaitingFor(kTopUrl));
    // The fit callback has to go along with the waiting entry, or a later picture from the same
    // URL would be fitted by it again.
    EXPECT_FALSE(model->hasFitCallback(kTopUrl));
}

// --- garments

TEST_F(MoXingViewTest, GarmentsAreFittedIntoTheirSlotsBox) {
    struct Case {
        int category;
        ReMoData::Clothes slot;
        tv::Size picture;
        tv::Size fitted;
        float y;
    };
    // A picture is scaled by one factor until it meets its slot's box. 360 x 176 doubles to 720 x
    // 352; 1440 x 400 is halved, limited by the width. Trousers of 240 x 320 are limited by the
    // height: 430 / 320 makes the width 322.5. The y is the garment's centre and its upper edge is
    // fixed: both tops end at 800, as 624 + 176 and as 700 + 100. Category 0 lands in the top
    // slot.
    const Case cases[] = {
        {800020, ReMoData::Top, {360, 176}, {720, 352}, 624},
        {800020, ReMoData::Top, {1440, 400}, {720, 200}, 700},
        {0, ReMoData::Top, {360, 176}, {720, 352}, 624},
        {800023, ReMoData::Trousers, {240, 320}, {322.5f, 430}, 334},
        {800024, ReMoData::Skirts, {240, 320}, {322.5f, 430}, 334},
        {800027, ReMoData::Shoes, {240, 320}, {120, 160}, 124},
        {800059, ReMoData::SingleItem, {50, 50}, {100, 100}, 862},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        MoXingView* model = plainModel();
        const std::string url = "http://img.test/garment/" + std::to_string(++n) + ".png";
        // The picture is in the cache before addClothes runs, so the garment is fitted by the time
        // the call returns.
        writePicture(ViewBase::imageCachePath(url), static_cast<int>(c.picture.width),
                     static_cast<int>(c.picture.height));
        tv::ImageView* garment = model->addClothes(c.category, url);
        ASSERT_NE(garment, nullptr);
        EXPECT_EQ(model->getClothes(c.slot), garment);
        EXPECT_EQ(garment->parent(), model->getBody());
        EXPECT_EQ(garment->contentSize(), c.fitted);
        EXPECT_FLOAT_EQ(y(garment), c.y);
        EXPECT_FLOAT_EQ(x(garment), 360);
        // Category 0 dresses the top slot but leaves no slot selected.
        EXPECT_EQ(model->selectClothes(), c.category == 0 ? 0 : c.slot);
        const ReMoPartData* stored = model->getData()->getClothes(c.slot);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->value, url);
        m_panel->removeFromParent();
        // The model is a girl, so her record holds the garment and would pass it on to the next
        // case.
        DataCenter::getInstance()->setGirlRemoData(nullptr);
    }
}

TEST_F(MoXingViewTest, APictureWithoutASizeIsNotFitted) {
    MoXingView* model = plainModel();
    tv::ImageView* top = model->addClothes(800020, kTopUrl);
    const tv::Size before = top->contentSize();
    const float yBefore = y(top);
    // The download arrives but does not decode: the fit sees no size and leaves the garment.
    std::string garbage = "not a picture";
    ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile(garbage,
                                                                ViewBase::imageCachePath(kTopUrl)));
    tvtest::expectLog("neither PNG nor JPEG");
    // Success is reported by hand although the file cannot be decoded, which is how the fit comes
    // to see a picture of size zero.
    EventCenter::getInstance()->exeImageLoaded(EventCenter::kLoadImageSuccess, kTopUrl);
    EXPECT_EQ(top->contentSize(), before);
    EXPECT_EQ(y(top), yBefore);
    EXPECT_FALSE(std::isnan(top->scaleX()));
    // Embedding screens fit the model with no endless scale either.
    EXPECT_EQ(MoXingView::fitScale(tv::Size(446, 800), tv::Size(0, 0)), 1);
    EXPECT_EQ(MoXingView::fitScale(tv::Size(0, 800), tv::Size(720, 1280)), 1);
    // The smaller ratio counts: 446 / 720 is 0.619 and 800 / 1280 is 0.625.
    EXPECT_FLOAT_EQ(MoXingView::fitScale(tv::Size(446, 800), tv::Size(720, 1280)), 446 / 720.f);
}

TEST_F(MoXingViewTest, ASecondTopReusesTheImageAndTheRecordKeepsTheFirstPlace) {
    MoXingView* model = plainModel();
    writePicture(ViewBase::imageCachePath(kTopUrl), 360, 176);
    writePicture(ViewBase::imageCachePath(kTop2Url), 1440, 400);
    tv::ImageView* top = model->addClothes(800020, kTopUrl);
    // Moves, enlarges and turns the image itself; the record is not told of it.
    top->setPosition(300, 600);
    top->setScale(1.5f);
    top->setRotation(20);
    EXPECT_EQ(model->addClothes(800020, kTop2Url), top);
    EXPECT_EQ(x(top), 300);
    // The new picture is 200 high, so the fit sets y to 800 - 100 and drops the 600 set above. The
    // x, scale and rotation are left alone.
    EXPECT_FLOAT_EQ(y(top), 700);
    EXPECT_EQ(top->scale(), 1.5f);
    EXPECT_EQ(top->rotation(), 20);
    EXPECT_EQ(top->contentSize(), tv::Size(720, 200));
    const ReMoPartData* stored = model->getData()->getClothes(ReMoData::Top);
    EXPECT_EQ(stored->value, kTop2Url);
    // Only the URL in the record is replaced. Its place stays that of the first top, 360 and 624,
    // not the 300 and 700 now shown.
    EXPECT_EQ(stored->left, 360);
    EXPECT_EQ(stored->top, 624);
}

TEST_F(MoXingViewTest, TakingOffByCategoryEmptiesTheSlotAndTheRecord) {
    MoXingView* model = plainModel();
    tv::ImageView* trousers = model->addClothes(800023, kTrousersUrl);
    tv::ImageView* skirt = model->addClothes(800024, "http://img.test/garment/skirt.png");
    // Trousers and skirts have slots of their own, so both can be worn at once.
    EXPECT_NE(trousers, skirt);
    EXPECT_EQ(trousers->parent(), model->getBody());
    EXPECT_EQ(skirt->parent(), model->getBody());
    model->removeClothes(800023);
    EXPECT_EQ(model->getClothes(ReMoData::Trousers), nullptr);
    EXPECT_EQ(trousers->parent(), nullptr);
    // The removed image also leaves the waiting list, so that a late download does not reach it.
    EXPECT_EQ(model->waitingWidgetCount(kTrousersUrl), 0u);
    EXPECT_EQ(model->getData()->getClothes(ReMoData::Trousers), nullptr);
    EXPECT_NE(model->getData()->getClothes(ReMoData::Skirts), nullptr);
    // Taking off a garment clears the selected slot even though the skirt is still worn.
    EXPECT_EQ(model->selectClothes(), 0);
}

TEST_F(MoXingViewTest, TheDressingHelperKeepsOneItemPerCategory) {
    MoXingView* model = plainModel();
    MoxingOprHelper dresser;
    dresser.Takeon(7, 800020, kTopUrl);
    EXPECT_EQ(model->getClothes(ReMoData::Top), nullptr) << "nothing happens before binding";
    dresser.bindmoxing(model);
    dresser.Takeon(7, 800020, kTopUrl);
    // Item 9 shares the category of item 7 and takes its place, so the count stays at one.
    dresser.Takeon(9, 800020, kTop2Url);
    EXPECT_FALSE(dresser.isWorn(7));
    EXPECT_TRUE(dresser.isWorn(9));
    EXPECT_EQ(dresser.wornCount(), 1u);
    EXPECT_EQ(model->getData()->getClothes(ReMoData::Top)->value, kTop2Url);
    // Item 7 is no longer worn, so taking it off must not remove the top that now belongs to item
    // 9.
    dresser.Takeoff(7, 800020);
    EXPECT_NE(model->getClothes(ReMoData::Top), nullptr);
    // The category given is taken off, not the one the item was worn in.
    dresser.Takeon(4, 800023, kTrousersUrl);
    dresser.Takeoff(9, 800023);
    EXPECT_NE(model->getClothes(ReMoData::Top), nullptr);
    EXPECT_EQ(model->getClothes(ReMoData::Trousers), nullptr);
    // One call does both: with a URL it puts the item on, and with an empty one it takes it off.
    dresser.Yifuopr(5, 800027, "http://img.test/garment/shoes.png");
    EXPECT_NE(model->getClothes(ReMoData::Shoes), nullptr);
    dresser.Yifuopr(5, 800027, "");
    EXPECT_EQ(model->getClothes(ReMoData::Shoes), nullptr);
}

TEST_F(MoXingViewTest, TheWidgetLeavesTheRecordsPartsButNoGarments) {
    MoXingView* model = modelWith(kServerGirl, {{16, "30"}, {5, kTorsoUrl}});
    model->addClothes(800020, kTopUrl);
    ReMoData* girl = DataCenter::getInstance()->getGirlRemoData();
    ASSERT_NE(girl->getClothes(ReMoData::Top), nullptr);
    // The widget stops listening before it is removed, and two frames then let it be destroyed.
    model->delEvt();
    m_panel->removeFromParent();
    step();
    step();
    EXPECT_EQ(ViewBase::liveViewIds().size(), 0u);
    EXPECT_NE(girl->getPart(ReMoData::Hair), nullptr);
    // The hair stays in the record for the next widget, while the garments are cleared from it
    // when the widget goes.
    EXPECT_EQ(girl->getClothes(ReMoData::Top), nullptr);
}

// --- touch editing

class ModelTouchTest : public MoXingViewTest {
protected:
    MoXingView* editedModel(float scale = 1) {
        MoXingView* model = makeModel(scale);
        // The body is made visible before editing is switched on, so that there are limbs and
        // garments to touch.
        model->SetRemoSexVisable(MoXingView::kGirl);
        model->setEdit(true);
        return model;
    }
    // A top whose picture is in the cache: fitted at once to 240 x 352 around (360, 624).
    tv::ImageView* wearTop(MoXingView* model) {
        // 120 x 176 doubles to 240 x 352. It is narrower than the model, which leaves room to drag
        // it sideways.
        writePicture(ViewBase::imageCachePath(kTopUrl), 120, 176);
        return model->addClothes(800020, kTopUrl);
    }
    // One frame passes before each move, so each is a move step of its own.
    void moveOne(int id, tv::Vec2 to) {
        step();
        ModelFingers::move({{id, to}});
    }
    void moveTwo(tv::Vec2 a, tv::Vec2 b) {
        step();
        ModelFingers::move({{1, a}, {2, b}});
    }
    // Both fingers down at a and b, the first two-finger step taken.
    void pinchFrom(tv::Vec2 a, tv::Vec2 b) {
        ModelFingers::down({{1, a}});
        ModelFingers::down({{2, b}});
        // This move goes nowhere: it only records the distance and angle against which the next
        // two-finger move is measured.
        moveTwo(a, b);
    }
};

TEST_F(ModelTouchTest, OnAnUndressedModelAFingerPicksALimbWhichTwoFingersTurnWithinItsRange) {
    MoXingView* model = editedModel();
    ASSERT_TRUE(model->isEditing());
    tv::ImageView* leftArm = model->getPart(ReMoData::LeftArm);
    const tv::Size armSize = leftArm->contentSize();
    // The arm's own centre in world points, so the finger hits it wherever the layout places it.
    const tv::Vec2 onArm =
        leftArm->convertToWorldSpace(tv::Vec2(armSize.width * 0.5f, armSize.height * 0.5f));
    const tv::Vec2 armAt = leftArm->position();
    ModelFingers::down({{1, onArm}});
    EXPECT_EQ(model->selectPart(), leftArm);
    EXPECT_EQ(model->getSelectTarget(), leftArm);
    moveOne(1, onArm + tv::Vec2(10, 0));
    EXPECT_EQ(leftArm->position(), armAt) << "a limb is never dragged";
    ModelFingers::up({{1, onArm + tv::Vec2(10, 0)}});

    // The arm turns by half the fingers' turn (degrees over 3.14), within the left arm's range.
    struct Turn {
        tv::Vec2 b1;
        float rotation;
    };
    // The second finger starts at (500, 600), to the right of the first. Moving it to (400, 700)
    // is a quarter turn, half of which is 45.02 and is held at -45. Moving it to (500, 700) is an
    // eighth and gives about -22.5. Moving it to (500, 500) turns the other way and is held at 0,
    // so the left arm's range runs from -45 to 0.
    const Turn turns[] = {{{400, 700}, -45},
                          {{500, 700}, -(static_cast<float>(M_PI) / 4 * 180 / 3.14f) / 2},
                          {{500, 500}, 0}};
    for (const Turn& turn : turns) {
        ModelFingers::down({{1, tv::Vec2(400, 600)}});  // hits no limb: the arm stays picked
        EXPECT_EQ(model->selectPart(), leftArm);
        ModelFingers::down({{2, tv::Vec2(500, 600)}});
        moveTwo(tv::Vec2(400, 600), tv::Vec2(500, 600));
        moveTwo(tv::Vec2(400, 600), turn.b1);
        EXPECT_FLOAT_EQ(leftArm->rotation(), turn.rotation);
        ModelFingers::up({{1, tv::Vec2(400, 600)}, {2, turn.b1}});
        // The turn is added to the present rotation, so each case has to begin at 0.
        leftArm->setRotation(0);
    }
}

TEST_F(ModelTouchTest, AGarmentIsAlwaysTheTargetAndTheChosenSlotComesFirst) {
    MoXingView* model = editedModel();
    tv::ImageView* top = wearTop(model);
    tv::ImageView* trousers = model->addClothes(800023, kTrousersUrl);
    // The garment put on last is the chosen one.
    EXPECT_EQ(model->getSelectTarget(), trousers);
    model->removeClothes(800023);
    // No slot is chosen after the removal, so the garment still worn is used.
    EXPECT_EQ(model->getSelectTarget(), top);
    model->removeClothes(800020);
    // Taking off by category also forgot the limb: a finger on nothing leaves no target.
    ModelFingers::down({{1, tv::Vec2(700, 1200)}});
    EXPECT_EQ(model->getSelectTarget(), nullptr);
}

TEST_F(ModelTouchTest, ADragMovesTheGarmentOnlyBySteps) {
    MoXingView* model = editedModel();
    tv::ImageView* top = wearTop(model);
    const tv::Vec2 start = top->position();
    ModelFingers::down({{1, start}});
    moveOne(1, start + tv::Vec2(3, 0));
    // 3 is the smallest step that is taken.
    EXPECT_EQ(top->position(), start + tv::Vec2(3, 0));
    // A step of 20 or more moves nothing; the next is measured from the last accepted point.
    moveOne(1, start + tv::Vec2(23, 0));
    EXPECT_EQ(top->position(), start + tv::Vec2(3, 0));
    // Measured from 3, the last accepted offset, this is a step of 10. Measured from the refused
    // 23 it would also be 10, but backwards, and would leave the top at -7.
    moveOne(1, start + tv::Vec2(13, 0));
    EXPECT_EQ(top->position(), start + tv::Vec2(13, 0));
    moveOne(1, start + tv::Vec2(14, 0));
    EXPECT_EQ(top->position(), start + tv::Vec2(13, 0)) << "a step under 3 moves nothing";
    // Two moves in one frame: only the first is a step.
    step();
    // The refused move to 14 left the base at 13, so this step is 10. The move to 33 comes in the
    // same frame and is ignored.
    ModelFingers::move({{1, start + tv::Vec2(23, 0)}});
    ModelFingers::move({{1, start + tv::Vec2(33, 0)}});
    EXPECT_EQ(top->position(), start + tv::Vec2(23, 0));
}

TEST_F(ModelTouchTest, AScaledModelsGarmentFollowsTheFingerAndStaysInTheVisibleArea) {
    MoXingView* model = editedModel(0.5f);
    tv::ImageView* top = wearTop(model);
    const tv::Vec2 start = top->position();
    const tv::Vec2 finger = model->convertToWorldSpace(start);
    ModelFingers::down({{1, finger}});
    moveOne(1, finger + tv::Vec2(-10, 0));
    // At half size, 10 world units of finger travel are 20 units inside the model.
    EXPECT_EQ(top->position(), start + tv::Vec2(-20, 0));
    // Dragged far left: the garment's left edge stops at the panel's edge.
    for (int i = 1; i <= 40; ++i) moveOne(1, finger + tv::Vec2(-10.0f - 15 * i, 0));
    EXPECT_FLOAT_EQ(top->position().x, top->contentSize().width / 2);
}

TEST_F(ModelTouchTest, APinchScalesTheGarmentByTheChangeOfTheFingerDistance) {
    struct Case {
        float endDistance;
        float startScale;
        float scale;
    };
    // The fingers start 200 apart, and the scale is multiplied by the new distance over the old.
    // 400 gives 2 and 100 gives 0.5. In the last case 0.5 * 20 / 200 would be 0.05, which is
    // raised to the smallest scale, 0.2.
    const Case cases[] = {{400, 1, 2}, {100, 1, 0.5f}, {20, 0.5f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endDistance);
        MoXingView* model = editedModel();
        tv::ImageView* top = wearTop(model);
        top->setScale(c.startScale);
        pinchFrom(tv::Vec2(160, 600), tv::Vec2(360, 600));
        moveTwo(tv::Vec2(160, 600), tv::Vec2(160 + c.endDistance, 600));
        EXPECT_FLOAT_EQ(top->scale(), c.scale);
        // The line between the fingers stays level, so nothing is turned.
        EXPECT_FLOAT_EQ(top->rotation(), 0);
        ModelFingers::up({{1, tv::Vec2()}, {2, tv::Vec2()}});
        // A fresh model and an empty record for the next case, so that neither the scale nor the
        // top carries over.
        m_panel->removeFromParent();
        DataCenter::getInstance()->setGirlRemoData(nullptr);
    }
}

TEST_F(ModelTouchTest, FingersOnOnePointGiveNoEndlessScale) {
    MoXingView* model = editedModel();
    tv::ImageView* top = wearTop(model);
    pinchFrom(tv::Vec2(300, 600), tv::Vec2(300, 600));
    // The distance is 0 before and after, so their ratio would not be a number; the scale has to
    // stay as it was.
    moveTwo(tv::Vec2(300, 600), tv::Vec2(300, 600));
    EXPECT_EQ(top->scale(), 1);
    EXPECT_FALSE(std::isnan(top->rotation()));
    // Once they part, the distance they part from counts.
    moveTwo(tv::Vec2(300, 600), tv::Vec2(400, 600));
    // The distance grew from 0 to 100 in the move before, which only set the base; 200 against 100
    // now doubles the scale.
    moveTwo(tv::Vec2(300, 600), tv::Vec2(500, 600));
    EXPECT_FLOAT_EQ(top->scale(), 2);
}

TEST_F(ModelTouchTest, TurningTheFingersAQuarterTurnsTheGarmentByHalfOfIt) {
    MoXingView* model = editedModel();
    tv::ImageView* top = wearTop(model);
    pinchFrom(tv::Vec2(300, 600), tv::Vec2(400, 600));
    moveTwo(tv::Vec2(300, 600), tv::Vec2(300, 700));
    // Converting with 3.14 makes a quarter turn 90.046 degrees, and half of it 45.02. A garment
    // has no turning range, so unlike the left arm it may pass -45.
    EXPECT_NEAR(top->rotation(), -(90 * 3.14159265f / 3.14f) / 2, 1e-3);
    EXPECT_NEAR(std::abs(top->rotation()), 45.02f, 0.01f);
}

TEST_F(ModelTouchTest, LiftingOneFingerOfAPinchRestartsTheDragAndLiftingBothResetsTheGesture) {
    MoXingView* model = editedModel();
    tv::ImageView* top = wearTop(model);
    const tv::Vec2 start = top->position();
    pinchFrom(tv::Vec2(300, 600), tv::Vec2(400, 600));
    // Finger 1 stays down, and its last position belongs to the pinch, so it cannot serve as the
    // start of a drag.
    ModelFingers::up({{2, tv::Vec2(400, 600)}});
    moveOne(1, tv::Vec2(305, 600));
    EXPECT_EQ(top->position(), start) << "the first one-finger step only takes the baseline";
    moveOne(1, tv::Vec2(310, 600));
    // Only the 5 units from 305 to 310 count; the move from 300 to 305 was used up as the new
    // base.
    EXPECT_EQ(top->position(), start + tv::Vec2(5, 0));
    ModelFingers::up({{1, tv::Vec2(310, 600)}});

    // Both fingers of a pinch lifted: the next drag moves from its first step.
    pinchFrom(tv::Vec2(300, 600), tv::Vec2(400, 600));
    ModelFingers::up({{1, tv::Vec2(300, 600)}, {2, tv::Vec2(400, 600)}});
    const tv::Vec2 before = top->position();
    ModelFingers::down({{3, tv::Vec2(300, 600)}});
    // Unlike after lifting one finger, the drag is measured from the point where finger 3 went
    // down, so the full 6 units count at once.
    moveOne(3, tv::Vec2(306, 600));
    EXPECT_EQ(top->position(), before + tv::Vec2(6, 0));
}

TEST_F(ModelTouchTest, EditingOffStopsTheFingers) {
    MoXingView* model = editedModel();
    tv::ImageView* top = wearTop(model);
    const tv::Vec2 start = top->position();
    // Switched off with a garment worn and before the finger goes down, so the drag would have
    // moved the top had editing still been on.
    model->setEdit(false);
    EXPECT_FALSE(model->isEditing());
    ModelFingers::down({{1, start}});
    moveOne(1, start + tv::Vec2(10, 0));
    EXPECT_EQ(top->position(), start);
}

}  // namespace
