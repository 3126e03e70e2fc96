// The client against a misbehaving server on loopback: picture bombs, lying headers, huge and
// endless answers, error pages served as pictures, very long picture addresses, damaged cache
// files and the leftovers of a killed write. Nothing may cost more than its bound.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ProtocolTestFixture.h"
#include "app/ImageCachePath.h"
#include "app/ImageDownloader.h"
#include "app/ViewBase.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Layer.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TextureCache.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/LoadImageHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/ProtocolConfig.h"
#include "support/LogCapture.h"
#include "support/NetworkTestServer.h"

namespace tvtest {
namespace {

// The POST route of the server and, through SERVER_FACE, the address to which data requests go.
constexpr const char* kResultPath = "/app/reqApp/result/";
// One 720 x 1280 screen at 4 bytes per pixel, 3,686,400 bytes. No decoded texture in the table
// below may be larger.
constexpr size_t kScreenBytes = size_t(720) * 1280 * 4;

// An RGBA picture of zeros, written row by row so that the test never holds it whole.
std::string zeroPng(int side) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands over its output in pieces, and the callback appends each one to the string
    // passed as the io pointer. The string must therefore stay in place until writing ends.
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(side), png_uint_32(side), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Level 1 is zlib's fastest, and rows of zeros shrink to very little even so.
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // The same row is written for each line. For a side of 8192 it takes 32,768 bytes, where the
    // whole picture would take 268,435,456.
    const std::vector<uint8_t> row(size_t(side) * 4, 0);
    for (int y = 0; y < side; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// A small JPEG (one of the demo pictures) whose frame header claims 8192 x 8192.
std::string lyingJpeg() {
    std::string jpeg = tv::FileUtils::getInstance()->getStringFromFile(
        std::string(TREV_SOURCE_DIR) + "/tools/demo-server/fixtures/images/outfit-2.jpg");
    // FF C0 is the marker that opens the frame header of a baseline JPEG.
    const size_t frame = jpeg.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    // Stops here because npos + 5 would wrap round to 4, and the replacement would then overwrite
    // the start of the file instead of the frame header.
    if (frame == std::string::npos) return jpeg;
    // Marker, length (2), precision (1), then height and width (2 each, big-endian).
    jpeg.replace(frame + 5, 4, std::string("\x20\x00\x20\x00", 4));
    return jpeg;
}

// Runs the real HTTP client against a server in the same process. A picture test calls show() to
// start a download and stepUntil() to drive the program until the view no longer waits, then looks
// at the widget, the cache file and the number of bytes sent. The route handlers run on the
// server's threads and use members of this fixture, so the server has to stop before the fixture
// is destroyed.
class HostileServerTest : public ProtocolTestFixture {
protected:
    void SetUp() override {
        // Made once, when first asked for.
        serve("/bomb.png", [] {
            // A local static is initialised once even if two server threads ask at the same
            // moment. The second waits for the first.
            static const std::string bomb = zeroPng(8192);
            return bomb;
        });
        serve("/liar.jpg", [] { return lyingJpeg(); });
        // serve() labels this page image/png as well, so the content type can't give it away.
        serve("/page.png", [] { return std::string("<html><body>Not found</body></html>"); });
        serve(R"(/long/[a-z]+\.png)", [this] { return m_picture; });
        serve("/ok.png", [this] { return m_picture; });
        // This answer announces its 314,572,800 bytes in its header. The endless one below
        // announces nothing, so the client has to count what it receives.
        streamed("/huge.png", size_t{300} << 20);
        streamed("/endless.png", 0);
        m_server.handle(
            NetworkTestServer::Method::Post, kResultPath,
            [this](const httplib::Request&, httplib::Response& response) { endless(response); });
        ASSERT_TRUE(m_server.start());
        // The routes are registered and the server started first, because SERVER_FACE needs the
        // server's address. m_picture is filled last, which works because its routes read it only
        // when a request comes in.
        ProtocolTestFixture::SetUp();
        // With no substitute sender installed, requests travel over HTTP to the server above.
        NetHttpBase::setHttpSender(nullptr);
        ImageDownloader::install(NetHttp::getInstance());
        SERVER_FACE = m_server.url(kResultPath);
        const std::string source = tv::FileUtils::getInstance()->writablePath() + "source.png";
        ASSERT_TRUE(writePicture(source, 40, 30));
        m_picture = tv::FileUtils::getInstance()->getStringFromFile(source);
    }

    void TearDown() override {
        // The client goes first and the server last, so the server is there for as long as the
        // client may still talk to it.
        tv::HttpClient::destroyInstance();
        ProtocolTestFixture::TearDown();
        m_server.stop();
    }

    void serve(const std::string& pattern, std::function<std::string()> body) {
        m_server.handle(NetworkTestServer::Method::Get, pattern,
                        [body](const httplib::Request&, httplib::Response& response) {
                            response.set_content(body(), "image/png");
                        });
    }

    // Zeros without end (length 0) or of an announced length, counting what went out.
    void streamed(const std::string& path, size_t length) {
        m_server.handle(NetworkTestServer::Method::Get, path,
                        [this, length](const httplib::Request&, httplib::Response& response) {
                            if (length == 0) {
                                endless(response);
                                return;
                            }
                            response.set_content_provider(
                                length, "image/png",
                                [this](size_t, size_t left, httplib::DataSink& sink) {
                                    // Blocks hold at most 64 KiB. The last one is cut to what is
                                    // left, so exactly the announced length goes out.
                                    return send(sink, std::min<size_t>(left, 65536));
                                });
                        });
    }

    void endless(httplib::Response& response) {
        // A chunked answer has no announced length, and this provider never marks its end. The
        // transfer stops only when send() returns false.
        response.set_chunked_content_provider(
            "application/json",
            [this](size_t, httplib::DataSink& sink) { return send(sink, 65536); });
    }

    bool send(httplib::DataSink& sink, size_t length) {
        const std::string block(length, '\0');
        // A write fails once the client has closed the connection, and returning false then ends
        // the transfer. The failed block is not counted.
        if (!sink.write(block.data(), block.size())) return false;
        m_sent += length;
        // A client without caps would still finish, past all bounds.
        return m_sent < (size_t{512} << 20);
    }

    // A view in the scene waiting for `url` in one image widget.
    tv::ImageView* show(const std::string& url) {
        // The view is made on the first call and used again, so the rows of the table add their
        // images to the same view.
        if (!m_view) {
            m_view = new ViewBase(99);
            m_view->autorelease();
            root()->addChild(m_view);
        }
        tv::ImageView* image = tv::ImageView::create();
        m_view->addChild(image);
        m_view->loadImage(image, url);
        return image;
    }

    // Waits up to 60 seconds of real time. Each turn runs one step of the program and then sleeps
    // for a millisecond, which gives the network and server threads a chance to work.
    bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look, in case the condition came true just as the time ran out.
        return done();
    }

    bool isCached(const std::string& url) const {
        return tv::FileUtils::getInstance()->isFileExist(LoadImageHandler::cachePath(url));
    }

    NetworkTestServer m_server;
    std::string m_picture;
    // Atomic because server threads add to it while the test resets and reads it.
    std::atomic<size_t> m_sent{0};
    ViewBase* m_view = nullptr;
};

TEST_F(HostileServerTest, HostilePicturesAreBoundedOrRefusedAndOnlyPicturesAreCached) {
    struct Row {
        const char* what;
        std::string path;
        bool shown;  // decoded, cached and on the widget; else refused and the view told
    };
    const std::vector<Row> rows = {
        {"picture bomb", "/bomb.png", true},
        {"header-only huge JPEG", "/liar.jpg", false},
        {"300 MB answer", "/huge.png", false},
        {"endless answer", "/endless.png", false},
        {"HTML as a picture", "/page.png", false},
        {"long picture address", "/long/" + std::string(400, 'q') + ".png", true},
    };
    // 16 MiB. The bomb decoded at full size would need 268,435,456 bytes, sixteen times this
    // budget, so it can only pass if it is reduced.
    tv::TextureCache::getInstance()->setMemoryBudget(16u << 20);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string url = m_server.url(row.path);
        // The counter is shared by the rows. Without the reset the bytes of the 300 MB answer
        // would count against the endless one.
        m_sent = 0;
        // Refusals are logged as warnings.
        expectLog("refused");
        expectLog("no picture");
        tv::ImageView* image = show(url);
        // Makes sure that a download is under way. If the view weren't waiting, the next line
        // would succeed at once and prove nothing.
        ASSERT_TRUE(m_view->isWaitingFor(url));
        // Waiting ends for a refusal as well as for a picture, so the checks that follow tell the
        // two apart.
        ASSERT_TRUE(stepUntil([&] { return !m_view->isWaitingFor(url); }));
        EXPECT_EQ(isCached(url), row.shown);
        // The address with 400 letters must still give a file name within the limit.
        EXPECT_LE(ImageCachePath::nameFor(url).size(), ImageCachePath::kMaxNameBytes);
        // Nothing on the wire went much past the picture cap.
        EXPECT_LT(m_sent.load(), NetHttpBase::maxPictureBytes() + (size_t{8} << 20));
        if (!row.shown) {
            EXPECT_EQ(image->textureName(), "");
            continue;
        }
        ASSERT_NE(image->picture().texture(), nullptr);
        const tv::Texture& texture = *image->picture().texture();
        EXPECT_LE(texture.byteSize(), kScreenBytes);
        // The budget is checked twice, for the textures and for the store of pictures behind them.
        EXPECT_LE(tv::TextureCache::getInstance()->bytes(), 16u << 20);
        EXPECT_LE(tv::TextureCache::getInstance()->pictureStore().bytes(), 16u << 20);
    }
    // The bomb keeps its natural size for layout.
    const tv::Texture* bomb = tv::TextureCache::getInstance()->find(
        LoadImageHandler::cachePath(m_server.url("/bomb.png")));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->width(), 8192);
    // The texture holds 720 pixels across, the screen width behind kScreenBytes, while width()
    // goes on reporting 8192.
    EXPECT_EQ(bomb->pixelWidth(), 720);
}

TEST_F(HostileServerTest, AnEndlessDataAnswerFailsAtTheCapWithTheNetworkText) {
    // Records what reaches the handler for this command. It must stay empty, because an answer cut
    // off at the cap may not be passed on as data.
    std::vector<RecordingHandler::Offer> offers;
    DataHandler::getInstance()->registerHandler(
        1, std::make_unique<RecordingHandler>(Cmd::kWardrobe, 1, &offers));
    NetHttp::getInstance()->send("{}", Cmd::kWardrobe, "");
    ASSERT_TRUE(stepUntil([] { return !waitingShown(); }));
    EXPECT_EQ(messageText(), NetHttpBase::kNetworkFailText);
    EXPECT_TRUE(offers.empty());
    // "larger than" shows that the size cap ended the request and not some other network failure.
    // 139 is the number of the command sent.
    EXPECT_NE(logLineStartingWith("mainCMD:139 failed: ").find("larger than"), std::string::npos);
    // Data answers have a cap of their own, separate from the one for pictures, with the same
    // allowance of 8 MiB for data on its way.
    EXPECT_LT(m_sent.load(), tv::HttpClient::kDefaultMaxResponseBytes + (size_t{8} << 20));
}

TEST_F(HostileServerTest, ADamagedCachedPictureIsRemovedAndFetchedAgain) {
    const std::string url = m_server.url("/ok.png");
    // Plants a file that begins like a PNG but can't be decoded, at the very path where the cache
    // looks for this address.
    ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile("\x89PNG broken",
                                                                LoadImageHandler::cachePath(url)));
    expectLog("refused");
    expectLog("no longer decodes");
    tv::ImageView* image = show(url);
    // No step has run since show(), so the damaged file must be removed within the loadImage call
    // itself, before the new download arrives.
    EXPECT_FALSE(isCached(url));
    ASSERT_TRUE(stepUntil([&] { return !m_view->isWaitingFor(url); }));
    // The file must match the served picture byte for byte, which shows that it was fetched again
    // and not patched up.
    EXPECT_EQ(tv::FileUtils::getInstance()->getStringFromFile(LoadImageHandler::cachePath(url)),
              m_picture);
    EXPECT_EQ(image->textureName(), LoadImageHandler::cachePath(url));
    EXPECT_EQ(image->textureSize(), tv::Size(40, 30));
}

TEST_F(HostileServerTest, AStartAfterAKilledWriteRemovesItsLeftovers) {
    tv::FileUtils* files = tv::FileUtils::getInstance();
    const std::string folder = files->writablePath();
    // A process that has ended, and this one, which is still writing.
    const pid_t child = fork();
    // _exit ends the child without running the exit handlers and buffer flushes it inherited,
    // which would otherwise repeat the test program's own.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Collects the child. Until then it would remain as a zombie that still holds its process id
    // and could pass for a running process.
    waitpid(child, nullptr, 0);
    const std::string cached = LoadImageHandler::cachePath(m_server.url("/ok.png"));
    // The names hold the process id of the writer and a further number. left belongs to a process
    // that is gone and may be removed, ours to one still running and must stay. notes.tmp.txt
    // contains ".tmp." too, but no process id follows, so it must stay as well.
    const std::string left = cached + ".tmp." + std::to_string(child) + ".3";
    const std::string ours = cached + ".tmp." + std::to_string(getpid()) + ".4";
    const std::string other = folder + "notes.tmp.txt";
    for (const std::string& path : {left, ours, other}) {
        ASSERT_TRUE(files->writeStringToFile("half", path));
    }
    // The next start of the program uses the writable directory afresh.
    files->setWritablePath(folder);
    EXPECT_EQ(files->writablePath(), folder);
    EXPECT_FALSE(files->isFileExist(left));
    EXPECT_TRUE(files->isFileExist(ours));
    EXPECT_TRUE(files->isFileExist(other));
}

}  // namespace
}  // namespace tvtest
