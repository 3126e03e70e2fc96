/*
 * Checks that calls into tv::native reach the registered tv::HostReceiver with their arguments,
 * and that without a receiver the answer is dropped and logged. One table pairs each call with the
 * text HostTestReceiver should record, and the first two tests walk the same rows with and without
 * a receiver. The registered receiver is process-wide state, so tests register a local object and
 * the fixture clears the registration afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "HostTestReceiver.h"
#include "platform/host/NativeEntry.h"
#include "support/LogCapture.h"

namespace {

// The name is more than a label: the drop test expects it inside the log line "host answer <name>
// dropped", so it must match the logged spelling exactly.
struct EntryCase {
    const char* name;
    std::function<void()> call;
    const char* answer;  // as the receiver writes it down
};

// Floats are expected with six decimals, so 1.5f reads "1.500000". For onLoginOk only the first
// argument appears in the text; its other fields are compared through the profile in the login
// test.
const EntryCase kEntries[] = {
    {"onLoginOk",
     [] { tv::native::onLoginOk(7, 0, "n", "1", "20", "", "", "", "", "", "", "", ""); },
     "onLoginOk 7"},
    {"onSelectImgComplete", [] { tv::native::onSelectImgComplete("/w/a.png"); },
     "onSelectImgComplete /w/a.png"},
    {"onUploadSignComplete", [] { tv::native::onUploadSignComplete("s"); },
     "onUploadSignComplete s"},
    {"onUploadClothesComplete", [] { tv::native::onUploadClothesComplete("c"); },
     "onUploadClothesComplete c"},
    {"onUploadImgComplete", [] { tv::native::onUploadImgComplete("i"); }, "onUploadImgComplete i"},
    {"onUploadRenZhenComplete", [] { tv::native::onUploadRenZhenComplete("r"); },
     "onUploadRenZhenComplete r"},
    {"onUploadRealPhotoComplete", [] { tv::native::onUploadRealPhotoComplete("p"); },
     "onUploadRealPhotoComplete p"},
    {"NativeNoUpdate", [] { tv::native::NativeNoUpdate(); }, "NativeNoUpdate"},
    {"nativeCancelUpdate", [] { tv::native::nativeCancelUpdate(); }, "nativeCancelUpdate"},
    {"nativeClickUpdate", [] { tv::native::nativeClickUpdate(); }, "nativeClickUpdate"},
    {"onGetMapComplete", [] { tv::native::onGetMapComplete(1.5f, -2.0f); },
     "onGetMapComplete 1.500000 -2.000000"},
    {"payResult", [] { tv::native::payResult(-3); }, "payResult -3"},
};

class NativeEntryTest : public testing::Test {
protected:
    void TearDown() override { tv::HostReceiver::setCurrent(nullptr); }
};

}  // namespace

TEST_F(NativeEntryTest, EveryEntryReachesTheReceiverWithItsArguments) {
    HostTestReceiver receiver;
    tv::HostReceiver::setCurrent(&receiver);
    for (const EntryCase& entry : kEntries) {
        // Without this the second row would find two answers and fail the size check.
        receiver.answers.clear();
        entry.call();
        // Asserts rather than expects, because the next line would index an empty vector if
        // nothing arrived.
        ASSERT_EQ(receiver.answers.size(), 1u) << entry.name;
        EXPECT_EQ(receiver.answers[0], entry.answer);
    }
}

TEST_F(NativeEntryTest, WithoutReceiverEveryAnswerIsLoggedByNameAndDropped) {
    tvtest::expectLog("dropped: no receiver registered");
    for (const EntryCase& entry : kEntries) {
        tvtest::LogCapture::instance().clear();
        entry.call();
        EXPECT_TRUE(tvtest::logContains(std::string("host answer ") + entry.name + " dropped"))
            << entry.name;
    }
}

TEST_F(NativeEntryTest, DestroyedReceiverUnregistersItself) {
    auto receiver = std::make_unique<HostTestReceiver>();
    tv::HostReceiver::setCurrent(receiver.get());
    // Destroys the receiver while it is still registered. The pointer must become null rather than
    // dangle, and the payResult call then has to take the drop path.
    receiver.reset();
    EXPECT_EQ(tv::HostReceiver::current(), nullptr);
    tvtest::expectLog("host answer payResult dropped");
    tv::native::payResult(1);
}

TEST_F(NativeEntryTest, LoginPassesEveryFieldInOrderAndOnlyMissingAgeBecomesZero) {
    HostTestReceiver receiver;
    tv::HostReceiver::setCurrent(&receiver);
    tv::native::onLoginOk(42, 1, "nick", "f", "", "qq1", "138", "wx", "wb", "12.5", "p.png",
                          "pp.png", "Lin");
    // The empty fifth argument, the age, is expected as "0". The second login shows the reverse:
    // age "31" passes through and an empty nickname stays empty.
    const tv::HostProfile expected{42,   1,    "nick", "f",     "0",      "qq1", "138",
                                   "wx", "wb", "12.5", "p.png", "pp.png", "Lin"};
    EXPECT_EQ(receiver.profile, expected);

    tv::native::onLoginOk(42, 0, "", "", "31", "", "", "", "", "", "", "", "");
    EXPECT_EQ(receiver.profile.age, "31");
    EXPECT_EQ(receiver.profile.isSetPayPwd, 0);
    EXPECT_EQ(receiver.profile.nickName, "");
}

TEST_F(NativeEntryTest, LoginAnswerNeverLogsTheProfile) {
    tvtest::expectLog("dropped");
    tv::native::onLoginOk(42, 1, "nick", "f", "20", "qq1", "13800001111", "wx", "wb", "12.5", "p",
                          "pp", "Lin");
    for (const auto& line : tvtest::LogCapture::instance().lines()) {
        EXPECT_EQ(line.text.find("13800001111"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Lin"), std::string::npos) << line.text;
    }
}
