/*
 * Follows a picture from the request to the cached file and the view that waits for it, and checks
 * uploads byte for byte. A view asks for an address, ImageDownloader passes it to NetHttp, and the
 * answer played through sent() is stored under a name made from the address before the waiting
 * views are told. Refusals and failures must reach the views too, or they would go on waiting.
 * Uploads go through queryHaveImage(), which builds a multipart body, and their answers go to the
 * registered parsers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ProtocolTestFixture.h"
#include "app/EventCenter.h"
#include "app/ImageDownloader.h"
#include "app/ViewBase.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Layer.h"
#include "platform/ui/ImageView.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/LoadImageHandler.h"
#include "protocol/NetHttp.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

constexpr const char* kUrl = "http://img.test/pics/a1.png";

class NetHttpImageTest : public ProtocolTestFixture {
protected:
    void SetUp() override {
        ProtocolTestFixture::SetUp();
        ImageDownloader::install(NetHttp::getInstance());
    }

    // A view in the scene waiting for `url` in one image widget (m_image).
    ViewBase* waitingView(const std::string& url) {
        auto* view = new ViewBase(99);
        view->autorelease();
        root()->addChild(view);
        // Replaced on each call, so m_image belongs to the view made last.
        m_image = tv::ImageView::create();
        view->addChild(m_image);
        view->loadImage(m_image, url);
        return view;
    }

    // Makes a real 3 by 2 picture, because the view uses the cached file as a texture. It is
    // written to source.png, a name apart from the cache names, and read back.
    static std::string pictureBytes() {
        const std::string path = tv::FileUtils::getInstance()->writablePath() + "source.png";
        EXPECT_TRUE(writePicture(path, 3, 2));
        return tv::FileUtils::getInstance()->getStringFromFile(path);
    }

    static std::string cached(const std::string& url) {
        return tv::FileUtils::getInstance()->getStringFromFile(LoadImageHandler::cachePath(url));
    }

    tv::ImageView* m_image = nullptr;
};

TEST_F(NetHttpImageTest, ADownloadIsCachedAtomicallyAndTheWaitingViewsAreTold) {
    ViewBase* view = waitingView(kUrl);
    ASSERT_EQ(sent().count(), 1u) << "the screens' downloads go through the transport";
    EXPECT_TRUE(view->isWaitingFor(kUrl));

    const std::string bytes = pictureBytes();
    sent().answer(0, bytes);
    EXPECT_EQ(cached(kUrl), bytes);
    EXPECT_EQ(LoadImageHandler::cachePath(kUrl), ViewBase::imageCachePath(kUrl))
        << "one name on both sides";
    // The colon and each slash become one underscore and dots stay, so "://" turns into three
    // underscores.
    EXPECT_EQ(LoadImageHandler::cachePath(kUrl),
              tv::FileUtils::getInstance()->writablePath() + "http___img.test_pics_a1.png");
    EXPECT_FALSE(view->isWaitingFor(kUrl));
    EXPECT_EQ(m_image->textureName(), LoadImageHandler::cachePath(kUrl))
        << "the view was told it arrived";
}

TEST_F(NetHttpImageTest, ACachedPictureSendsNothingAndIsAnnouncedAtOnce) {
    // The content need not be a picture: that the file is there is enough to skip the request.
    ASSERT_TRUE(
        tv::FileUtils::getInstance()->writeStringToFile("png", LoadImageHandler::cachePath(kUrl)));
    std::vector<std::string> announced;
    EventCenter::getInstance()->addListener(
        EventCenter::kLoadImageSuccess, [&](tv::EventCustom* event) {
            announced.emplace_back(static_cast<const char*>(event->userData()));
        });
    NetHttp::getInstance()->loadImage(kUrl);
    EXPECT_EQ(sent().count(), 0u);
    EXPECT_EQ(announced, std::vector<std::string>{kUrl});
}

// The two odd addresses are still requested, as the count of 1 shows; they are turned down when
// the answer arrives. So a transfer that succeeded can end without a file, and the view has to be
// released in that case as well.
TEST_F(NetHttpImageTest, FailedOrRefusedDownloadsAreDroppedByTheWaitingViews) {
    struct Row {
        const char* url;
        bool transferOk;
    };
    const Row rows[] = {
        {"http://img.test/failed.png", false},
        {"ftp://img.test/odd.png", true},
        {"img.test/noscheme.png", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        sent().clear();
        ViewBase* view = waitingView(row.url);
        ASSERT_EQ(sent().count(), 1u);
        if (row.transferOk) {
            sent().answer(0, "bytes");
        } else {
            sent().fail(0);
        }
        EXPECT_FALSE(view->isWaitingFor(row.url));
        EXPECT_EQ(m_image->textureName(), "");
        EXPECT_FALSE(
            tv::FileUtils::getInstance()->isFileExist(LoadImageHandler::cachePath(row.url)));
    }
}

TEST_F(NetHttpImageTest, SecureAddressesAreDownloadedToo) {
    const std::string url = "https://img.test/s.png";
    ViewBase* view = waitingView(url);
    sent().answer(0, pictureBytes());
    EXPECT_FALSE(view->isWaitingFor(url));
    EXPECT_TRUE(tv::FileUtils::getInstance()->isFileExist(LoadImageHandler::cachePath(url)));
}

TEST_F(NetHttpImageTest, APictureThatCannotBeStoredLeavesTheOldFileAndFreesTheView) {
    ASSERT_TRUE(
        tv::FileUtils::getInstance()->writeStringToFile("old", LoadImageHandler::cachePath(kUrl)));
    // Made before writes are interrupted, so that the switch hits the cache write and not the
    // source picture.
    const std::string picture = pictureBytes();
    std::vector<char> body(picture.begin(), picture.end());
    // Stops the store between writing the new bytes and the rename that puts them in place. The
    // call then returns 0 and the old content stays readable, which writing straight over the file
    // could not promise.
    tv::FileUtils::getInstance()->setInterruptWritesBeforeRename(true);
    expectLog("cannot write");
    EXPECT_EQ(DataHandler::getInstance()->doImageRes(kUrl, &body), 0);
    tv::FileUtils::getInstance()->setInterruptWritesBeforeRename(false);
    EXPECT_EQ(cached(kUrl), "old") << "never half a picture";

    const std::string other = "http://img.test/other.png";
    ViewBase* view = waitingView(other);
    // A directory standing at the cache path makes the final replacement fail, a different cause
    // from the interrupted write above.
    tv::FileUtils::getInstance()->createDirectory(LoadImageHandler::cachePath(other));
    expectLog("cannot replace");
    sent().answer(0, picture);
    EXPECT_FALSE(view->isWaitingFor(other)) << "the view may ask again later";
}

// A transfer can succeed with no bytes. Storing that would leave an empty file, which a later
// request could take for a cached picture.
TEST_F(NetHttpImageTest, AnEmptyAnswerIsNoPicture) {
    ViewBase* view = waitingView(kUrl);
    expectLog("empty picture");
    sent().answer(0, "");
    EXPECT_FALSE(tv::FileUtils::getInstance()->isFileExist(LoadImageHandler::cachePath(kUrl)));
    EXPECT_FALSE(view->isWaitingFor(kUrl));
}

// A name with no scheme is accepted here, with a result of 1, although img.test/noscheme.png is
// refused above. With no colon or slash there is nothing to replace in it.
TEST_F(NetHttpImageTest, AUrlWithoutSeparatorsIsStoredUnderItself) {
    const std::string picture = pictureBytes();
    std::vector<char> body(picture.begin(), picture.end());
    EXPECT_EQ(DataHandler::getInstance()->doImageRes("plainname", &body), 1);
    EXPECT_EQ(cached("plainname"), picture);
    EXPECT_EQ(LoadImageHandler::cachePath("plainname"),
              tv::FileUtils::getInstance()->writablePath() + "plainname");
}

// --- uploads

std::string expectedMultipart(const std::string& boundary, const std::string& json,
                              const std::string& file, const std::string& fileName) {
    // Two parts in fixed order, the json field and then the file, with the headers' spacing
    // exactly as sent. The part type is image/pjpeg for each extension. A zero byte follows the
    // closing boundary; it is built by count because appending it as a literal would add nothing.
    return "--" + boundary + "\r\n" + "Content-Disposition:form-data; name=\"json\"; \r\n" +
           "\r\n" + json + "\r\n" + "--" + boundary + "\r\n" +
           "Content-Disposition:form-data; name=\"fileUp\"; filename=\"" + fileName + "\"\r\n" +
           "Content-Type:image/pjpeg\r\n" + "\r\n" + file + "\r\n" + "--" + boundary + "--\r\n" +
           std::string(1, '\0');
}

TEST_F(NetHttpImageTest, MultipartUploadByteForByte) {
    struct Row {
        NetHttp::FileType type;
        std::string file;
        const char* fileName;
    };
    // The first picture holds a zero byte at index 3, so its 6 bytes must travel by length. Its
    // literal is split because A is a hex digit and would be read into the escape before it. The
    // last row has length 0 and still yields a complete body.
    const std::vector<Row> rows = {
        {NetHttp::kFileJpg,
         std::string("\xFF\xD8"
                     "A\0B\xFF",
                     6),
         "xxx.jpg"},
        {NetHttp::kFilePng, std::string("\x89PNG", 4), "xxx.png"},
        {NetHttp::kFileGif, "", "xxx.gif"},
    };
    const std::string json = R"({"userId":57})";
    const std::string url = "http://app.test/app/reqApp/result/uploadImg";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fileName);
        sent().clear();
        LogCapture::instance().clear();
        NetHttp::getInstance()->queryHaveImage(
            url.c_str(), "json", json, 1601,
            reinterpret_cast<const unsigned char*>(row.file.data()),
            static_cast<long>(row.file.size()), row.type);
        ASSERT_EQ(sent().count(), 1u);
        const NetHttpRequest& request = sent().last();
        const std::string typeLine = "Content-Type: multipart/form-data; boundary=";
        ASSERT_EQ(request.headers().size(), 2u);
        ASSERT_TRUE(request.headers()[1].starts_with(typeLine));
        // The boundary is not known beforehand, so it is read from the header and then used to
        // build the expected body.
        const std::string boundary = request.headers()[1].substr(typeLine.size());
        ASSERT_FALSE(boundary.empty());
        // Rejects leading zeros as well as large numbers: 00042 would come back as 42 and 123456
        // as 23456.
        EXPECT_EQ(std::to_string(std::stoul(boundary) % 100000), boundary) << "0 to 99999";
        const std::string expected = expectedMultipart(boundary, json, row.file, row.fileName);
        EXPECT_EQ(sent().body(0), expected);
        EXPECT_EQ(request.headers(),
                  (std::vector<std::string>{
                      "CMD:1601", "Content-Type: multipart/form-data; boundary=" + boundary}));
        EXPECT_EQ(request.url(), url);
        EXPECT_EQ(request.method(), tv::HttpRequest::Method::Post);
        EXPECT_EQ(request.mainCMD(), 1601);
        EXPECT_EQ(request.subCMD(), 0);
        EXPECT_TRUE(sent().at(0).queued);
        EXPECT_FALSE(waitingShown());
        // The logged body ends at its first zero byte: inside the picture for the jpg, and at the
        // closing zero for the other two.
        EXPECT_EQ(logLineStartingWith("json:"),
                  "json:" + json + ",bodybuffer:" + expected.substr(0, expected.find('\0')));
    }
}

// The upload does not turn the indicator on, yet its answer turns it off while the wardrobe
// request at index 0 is still open. A download's answer, by contrast, leaves it alone.
TEST_F(NetHttpImageTest, AnUploadAnswerGoesToTheParsersAndHidesTheWaitingIndicator) {
    std::vector<RecordingHandler::Offer> offers;
    DataHandler::getInstance()->registerHandler(
        1, std::make_unique<RecordingHandler>(1601, 1, &offers));
    NetHttp::getInstance()->send("{}", Cmd::kWardrobe, "");
    ASSERT_TRUE(waitingShown());
    const unsigned char byte = 7;
    NetHttp::getInstance()->queryHaveImage("http://app.test/up", "json", "{}", 1601, &byte, 1,
                                           NetHttp::kFilePng);
    sent().answer(1, R"({"responseCode":1})");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].mainCMD, 1601);
    EXPECT_EQ(offers[0].subCMD, 0);
    EXPECT_FALSE(waitingShown());
}

// A null address, null bytes with length 5 and null bytes with length -1 are each turned down
// before a request is made.
TEST_F(NetHttpImageTest, AnUploadWithoutAddressOrBytesIsRefused) {
    expectLog("queryHaveImage");
    NetHttp::getInstance()->queryHaveImage(nullptr, "json", "{}", 1601, nullptr, 0,
                                           NetHttp::kFilePng);
    NetHttp::getInstance()->queryHaveImage("http://app.test/up", "json", "{}", 1601, nullptr, 5,
                                           NetHttp::kFilePng);
    NetHttp::getInstance()->queryHaveImage("http://app.test/up", "json", "{}", 1601, nullptr, -1,
                                           NetHttp::kFilePng);
    EXPECT_EQ(sent().count(), 0u);
}

}  // namespace
}  // namespace tvtest
