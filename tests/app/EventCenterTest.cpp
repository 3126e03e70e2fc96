/*
 * Checks the app's event hub: listeners by name, typed keys, records handed over with a dispatch
 * and the lists of views told about image results. A dispatch reports whether a matching listener
 * ran, and for a handed-over record that answer settles ownership: a listener that hears it takes
 * the record, otherwise the hub deletes it. The hub sits on the engine's dispatcher and keeps one
 * listener per name, so a later registration replaces the earlier one, whoever made it. Several
 * tests change listeners or lists in the middle of a dispatch; the probe views write to a shared
 * journal, which shows who was reached and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppTestViews.h"
#include "app/EventCenter.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/ui/ImageView.h"
#include "support/AppTestFixture.h"

namespace {

class EventCenterTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        // The journal is one static list for the whole test program, so lines of earlier tests
        // would otherwise still be in it.
        apptest::journal().clear();
    }
    EventCenter* events() { return EventCenter::getInstance(); }
};

// Tells its owner when it is deleted.
struct Record {
    // The flag must outlive the record, because the destructor writes through this pointer.
    explicit Record(bool* deleted) : m_deleted(deleted) {}
    ~Record() { *m_deleted = true; }
    bool* m_deleted;
};

TEST_F(EventCenterTest, OneListenerPerNameAndDispatchTellsWhetherItRan) {
    std::vector<std::string> calls;
    events()->addListener("LOGIN_RESULT", [&](tv::EventCustom*) { calls.push_back("f"); });
    // Replaces the listener above, which is why "f" never shows up in the calls.
    events()->addListener("LOGIN_RESULT", [&](tv::EventCustom* event) {
        calls.push_back("g:" + std::string(static_cast<const char*>(event->userData())));
    });
    // The data travels as an untyped pointer, so the listener has to know for itself that it
    // points to characters.
    char data[] = "57";
    EXPECT_TRUE(events()->dispatchEvent("LOGIN_RESULT", data));
    EXPECT_EQ(calls, (std::vector<std::string>{"g:57"}));

    events()->removeListener("LOGIN_RESULT");
    EXPECT_FALSE(events()->dispatchEvent("LOGIN_RESULT", data));
    EXPECT_FALSE(events()->dispatchEvent("NOBODY_LISTENS"));
    // Removing a name without a listener has no effect and is allowed.
    events()->removeListener("NOBODY_LISTENS");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventCenterTest, EitherRegistrantRemovingTheNameSilencesIt) {
    int later = 0;
    events()->addListener("MY_INFO_SUCCESS", [](tv::EventCustom*) {});
    events()->addListener("MY_INFO_SUCCESS", [&](tv::EventCustom*) { ++later; });
    EXPECT_TRUE(events()->dispatchEvent("MY_INFO_SUCCESS"));
    // Removal goes by name alone and cannot tell who registered: the first registrant's clean-up
    // would silence the second one just the same.
    events()->removeListener("MY_INFO_SUCCESS");
    EXPECT_FALSE(events()->dispatchEvent("MY_INFO_SUCCESS"));
    EXPECT_EQ(later, 1);
}

TEST_F(EventCenterTest, RemovingByListenerAndReleasingLeaveTheDispatcherClean) {
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    // Counted first, since the dispatcher is shared and its listeners need not all come from the
    // hub.
    const size_t before = dispatcher->listenerCount();
    tv::EventListenerCustom* a = events()->addListener("A", [](tv::EventCustom*) {});
    events()->addListener("B", [](tv::EventCustom*) {});
    EXPECT_EQ(dispatcher->listenerCount(), before + 2);
    events()->removeListener(a);
    EXPECT_FALSE(events()->hasListener("A"));
    EXPECT_TRUE(events()->hasListener("B"));
    EXPECT_EQ(dispatcher->listenerCount(), before + 1);
    // B is still registered here; releasing the hub must take it off the dispatcher as well.
    EventCenter::release();
    EXPECT_EQ(dispatcher->listenerCount(), before);
}

TEST_F(EventCenterTest, HandedOverRecordIsDeletedWhenNobodyListens) {
    bool deleted = false;
    EXPECT_FALSE(events()->dispatchHandOver("YIGUI_DATA", std::make_unique<Record>(&deleted)));
    EXPECT_TRUE(deleted);

    deleted = false;
    std::unique_ptr<Record> kept;
    events()->addListener("LOOK_MY_YIGUI_RESULT", [&](tv::EventCustom* event) {
        // Taking the pointer into a unique_ptr is the listener's duty: once it has run, the hub no
        // longer deletes the record, and ignoring it would leak.
        kept.reset(static_cast<Record*>(event->userData()));
    });
    EXPECT_TRUE(
        events()->dispatchHandOver("LOOK_MY_YIGUI_RESULT", std::make_unique<Record>(&deleted)));
    EXPECT_FALSE(deleted);
    kept.reset();
    EXPECT_TRUE(deleted);
}

// One name may carry two kinds of data through two keys: a typed listener hears only its own
// kind, and a handed-over record of the other kind counts as not taken.
TEST_F(EventCenterTest, TypedListenersHearOnlyTheirOwnKindOfDataUnderOneName) {
    constexpr HandOverKey<Record> kRecords{"ALL_MSG"};
    constexpr EventKey<std::vector<int>> kNumbers{"ALL_MSG"};
    std::vector<int> heard;
    events()->listen(kNumbers, [&heard](const std::vector<int>& numbers) { heard = numbers; });
    bool deleted = false;
    // The name has a listener, but for another kind of data. That counts as nobody listening, so
    // the result is false and the record is deleted.
    EXPECT_FALSE(events()->dispatch(kRecords, std::make_unique<Record>(&deleted)));
    EXPECT_TRUE(deleted) << "nobody took it";
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(events()->dispatch(kNumbers, std::vector<int>{4, 2}));
    EXPECT_EQ(heard, (std::vector<int>{4, 2}));

    std::unique_ptr<Record> kept;
    // The one-listener rule covers both keys, as they share a name: this replaces the listener for
    // numbers, and the later dispatch of {1} finds no taker.
    events()->listen(kRecords,
                     [&kept](std::unique_ptr<Record> record) { kept = std::move(record); });
    deleted = false;
    EXPECT_TRUE(events()->dispatch(kRecords, std::make_unique<Record>(&deleted)));
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(events()->dispatch(kNumbers, std::vector<int>{1}));
    kept.reset();
    EXPECT_TRUE(deleted);
    // A listener by plain name hears typed dispatches as before.
    int untyped = 0;
    // Replaces the typed listener in turn, and having no type to match it hears either kind.
    events()->addListener("ALL_MSG", [&untyped](tv::EventCustom*) { ++untyped; });
    EXPECT_TRUE(events()->dispatch(kNumbers, std::vector<int>{1}));
    EXPECT_EQ(untyped, 1);
}

TEST_F(EventCenterTest, ListenerMayDispatchFurtherEvents) {
    std::vector<std::string> calls;
    events()->addListener("OUTER", [&](tv::EventCustom*) {
        calls.push_back("outer");
        EXPECT_TRUE(events()->dispatchEvent("INNER"));
        // A failed dispatch inside a listener must not spill over into the outer result, which is
        // still true.
        EXPECT_FALSE(events()->dispatchEvent("NOBODY"));
    });
    events()->addListener("INNER", [&](tv::EventCustom*) { calls.push_back("inner"); });
    EXPECT_TRUE(events()->dispatchEvent("OUTER"));
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

// A screen that listens while it is current and moves on when its answer arrives.
class AnsweringView : public apptest::ProbeView {
public:
    explicit AnsweringView(int viewId) : ProbeView(viewId) {}
    void onEnter() override {
        ProbeView::onEnter();
        EventCenter::getInstance()->addListener("ANSWER", [this](tv::EventCustom*) {
            apptest::journal().push_back("answer " + std::to_string(viewId()));
            const int next = viewId() == 3 ? 5 : 3;
            // This call makes the running listener's own view exit, which removes "ANSWER", and
            // the next view enter, which adds it again. The closure and the view are both still
            // used afterwards, so neither may be destroyed before the listener returns.
            ViewManger::getInstance()->showView(next);
            // The screen has left the scene but is whole until the next frame.
            apptest::journal().push_back("after " + std::to_string(viewId()));
        });
    }
    void onExit() override {
        // Must come before the next view registers the same name, or it would remove that view's
        // listener instead.
        EventCenter::getInstance()->removeListener("ANSWER");
        ProbeView::onExit();
    }
};

TEST_F(EventCenterTest, ListenerThatNavigatesDuringItsDispatchIsSafe) {
    apptest::registerViews<AnsweringView>({3, 5});
    ViewManger::getInstance()->showView(3);
    step();
    // Had the new listener heard this event too, the journal would also hold "answer 5" and the
    // app would be back on screen 3.
    EXPECT_TRUE(events()->dispatchEvent("ANSWER"));
    // The next screen registered the name during the dispatch; it sees the next event only.
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"answer 3", "after 3"}));
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 5);
    // Lets the frame pass in which the departed screen goes, then repeats the trip in the other
    // direction, from 5 to 3.
    step();
    EXPECT_TRUE(events()->dispatchEvent("ANSWER"));
    EXPECT_EQ(apptest::journal().back(), "after 5");
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 3);
}

TEST_F(EventCenterTest, ImageResultsReachEachListedViewOnce) {
    apptest::registerViews<apptest::ProbeView>({3});
    ViewBase* view = ViewManger::getInstance()->showView(3);
    ASSERT_NE(view, nullptr);
    // Entering listed the view under both keys; listing it again changes nothing.
    EXPECT_TRUE(events()->hasImageacceptview(EventCenter::kLoadImageSuccess, view));
    EXPECT_TRUE(events()->hasImageacceptview(EventCenter::kLoadImageFail, view));
    // If this made a second entry, the single removal at the end would leave one behind and the
    // last check would fail.
    events()->addImageacceptview(EventCenter::kLoadImageSuccess, view);

    tv::ImageView* image = tv::ImageView::create();
    view->addChild(image);
    view->loadImage(image, "http://img.example.com/a.png");
    ASSERT_TRUE(view->isWaitingFor("http://img.example.com/a.png"));
    // A key without registered views reaches nobody, so the view keeps waiting even though the
    // address matches.
    events()->exeImageLoaded("NOBODY_REGISTERED", "http://img.example.com/a.png");
    EXPECT_TRUE(view->isWaitingFor("http://img.example.com/a.png"));

    completeDownload("http://img.example.com/a.png");
    EXPECT_FALSE(view->isWaitingFor("http://img.example.com/a.png"));

    events()->removeImageacceptview(EventCenter::kLoadImageSuccess, view);
    EXPECT_FALSE(events()->hasImageacceptview(EventCenter::kLoadImageSuccess, view));
}

// Leaves the image results while it handles one, taking a neighbour with it.
class ImageQuitter : public apptest::ProbeView {
public:
    explicit ImageQuitter(int viewId) : ProbeView(viewId) {}
    void onLoadComplete(tv::EventCustom* event) override {
        apptest::journal().push_back("loaded " + std::to_string(viewId()));
        // Null unless a test sets it, so a view without a neighbour just logs and passes the event
        // on.
        if (neighbour)
            EventCenter::getInstance()->removeImageacceptview(EventCenter::kLoadImageSuccess,
                                                              neighbour);
        ProbeView::onLoadComplete(event);
    }
    ViewBase* neighbour = nullptr;
};

TEST_F(EventCenterTest, ViewTakenOffTheListDuringResultsIsSkipped) {
    apptest::registerViews<ImageQuitter>({3, 78});
    auto* screen = static_cast<ImageQuitter*>(ViewManger::getInstance()->showView(3));
    auto* panel = static_cast<ImageQuitter*>(ViewManger::getInstance()->showPanel(78));
    ASSERT_TRUE(screen && panel);
    // The screen entered first and is told first; while handling the result it takes the panel off
    // the list. The loop has to notice that: walking a plain copy of the list would also log
    // "loaded 78" and, in real use, could reach a view that is already gone.
    screen->neighbour = panel;
    events()->exeImageLoaded(EventCenter::kLoadImageSuccess, "http://img.example.com/b.png");
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"loaded 3"}));
}

}  // namespace
