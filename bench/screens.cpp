// Every registered view in both editions, answered from the demo server's answer files and
// pictures in-process: building a view (layout load, binding, its first requests answered, the
// first frame drawn) and a steady frame of it (a step of the director and a render). The medians
// and 95th percentiles of single builds and single frames are the counters median_ms and p95_ms.
// New screens are measured as soon as their subsystem registers them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/AppViews.h"
#include "app/ImageDownloader.h"
#include "app/LayerManger.h"
#include "app/TipsManager.h"
#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "app/ViewTable.h"
#include "desktop/SubsystemViews.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/network/HttpResponse.h"
#include "platform/ui/SceneRenderer.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/HttpSender.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/ResponseHandlers.h"
#include "tools/demo-server/FixtureAnswers.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sets up the app without a window, opens its views through the view manager and times them with a
// clock of its own. One shared bench owns the answers, the sender and the renderer, and must be
// ready before benchmarks are registered, since the list of views comes from what the setup
// registered. Requests made while a view opens wait in the sender until the bench answers them,
// and only then is the first frame drawn. An opened view is closed again before the next one is
// measured.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kBuilds = 30;
constexpr int kSteadyFrames = 120;
// Answers can lead to more requests (pictures after a page); rounds bound a view that loops.
constexpr int kAnswerRounds = 8;

// Answers every request from the fixtures when asked to, like a server that is never slow.
class FixtureSender : public HttpSender {
public:
    explicit FixtureSender(const tv::demo::FixtureAnswers& answers) : m_answers(answers) {}

    // Only queues the request, so a completion never runs inside the call that sent it; the view
    // can finish building first.
    void send(std::shared_ptr<tv::HttpRequest> request, bool, Completion done) override {
        m_pending.push_back({std::move(request), std::move(done)});
    }

    void answerAll() {
        for (int round = 0; round < kAnswerRounds && !m_pending.empty(); ++round) {
            // Completions may call send() and grow m_pending, so the loop walks a batch moved out
            // of it. A page answered in the first round can ask for pictures, which the second
            // round answers. What is left after the last round stays queued for the next call.
            std::vector<Pending> batch = std::move(m_pending);
            m_pending.clear();
            for (Pending& pending : batch) answer(pending);
        }
    }

private:
    struct Pending {
        std::shared_ptr<tv::HttpRequest> request;
        Completion done;
    };

    // Pictures are looked up by URL, other commands by their number. A request that is not a
    // NetHttpRequest, or a command with an empty answer, gets a 404, and the completion is still
    // called so that the caller is not left waiting.
    void answer(const Pending& pending) const {
        tv::HttpResponse response(pending.request);
        const auto* request = dynamic_cast<const NetHttpRequest*>(pending.request.get());
        std::string body;
        const bool found =
            request && (request->mainCMD() == Cmd::kImage
                            ? m_answers.picture(request->url(), body)
                            : !(body = m_answers.answer(request->mainCMD())).empty());
        response.setStatusCode(found ? 200 : 404);
        response.setBody(std::vector<unsigned char>(body.begin(), body.end()));
        pending.done(response);
    }

    // Held by reference, so the answers must outlive the sender.
    const tv::demo::FixtureAnswers& m_answers;
    std::vector<Pending> m_pending;
};

// The app's headless shell: a scene with the four layers, every view and parser registered, the
// transport on the fixture sender, a writable directory of its own.
class ScreenBench {
public:
    // Built on first use and shared by the benchmarks, because the setup works on the app's
    // singletons. A failed setup is not tried again; ready() stays false.
    static ScreenBench& instance() {
        static ScreenBench bench;
        return bench;
    }

    bool ready() const { return m_ready; }

    // The id must be in the view table, as the entry is used without a null check. The edition is
    // a global and is set before the view manager is called, so that the view is built for it. The
    // result is null when nothing was built.
    ViewBase* open(int id, bool mingren) {
        APP_DEFINE = mingren ? kMingrenAppDef : kUserAppDef;
        ViewManger* views = ViewManger::getInstance();
        ViewBase* view = nullptr;
        switch (ViewTable::find(id)->kind) {
            case ViewKind::Screen:
                // The value form builds every registered class: the plain one stands in a
                // message for view 83 and the host's login for view 1 of the user edition.
                view = views->showView(id, tv::Value());
                break;
            case ViewKind::Menu:
                view = views->showMenu(id);
                break;
            case ViewKind::Panel:
                view = views->showPanel(id);
                break;
        }
        // Answers come before the frame, so the first frame draws the view with its data. The
        // waiting tip is then hidden to keep it out of the picture.
        m_sender.answerAll();
        TipsManager::getInstance()->hideWaiting();
        frame();
        return view;
    }

    void close(int id) {
        ViewManger* views = ViewManger::getInstance();
        switch (ViewTable::find(id)->kind) {
            case ViewKind::Screen:
                // The history is emptied before the pop, so that no earlier screen is left in it
                // to go back to.
                views->clearHistory();
                views->popCurrView();
                break;
            case ViewKind::Menu:
                views->hideMenu(id);
                break;
            case ViewKind::Panel:
                views->hidePanel(id);
                break;
        }
        // A last step without a render, then the pools are drained, so that leftovers of this view
        // do not weigh on the next sample.
        tv::Director::getInstance()->step(kFrameSeconds);
        tv::AutoreleasePool::instance().drainAll();
    }

    // Needs a running scene, which the constructor provides. The fixed step moves a view's time by
    // 1/60 s however long the frame really takes.
    void frame() {
        tv::Director* director = tv::Director::getInstance();
        director->step(kFrameSeconds);
        m_renderer.render(*director->runningScene(), director->designSize(),
                          director->designSize());
    }

    // Ids and editions whose class is registered.
    std::vector<std::pair<int, bool>> registered() const {
        std::vector<std::pair<int, bool>> views;
        for (const ViewTableEntry& entry : ViewTable::entries()) {
            for (bool mingren : {false, true}) {
                const std::string name = ViewTable::className(entry.id, mingren);
                if (ViewManger::getInstance()->factory().hasCreator(name))
                    views.emplace_back(entry.id, mingren);
            }
        }
        return views;
    }

private:
    // The sender only stores its reference here, so it can be made before the answers are loaded.
    // Each early return leaves m_ready false.
    ScreenBench() : m_sender(m_answers) {
        tv::Log::setSink([](tv::LogLevel, const std::string&) {});
        std::string error;
        if (!m_answers.load(error)) return;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trev-screens-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        tv::FileUtils* files = tv::FileUtils::getInstance();
        // By now pattern holds the real directory name, filled in by mkdtemp.
        files->setWritablePath(pattern + "/");
        files->setSearchPaths({TREV_RESOURCE_DIR});

        tv::Scene* scene = tv::Scene::create();
        tv::Layer* root = tv::Layer::create();
        root->setName("MainScene");
        scene->addChild(root);
        tv::Director::getInstance()->runWithScene(scene);
        if (!LayerManger::getInstance()->init(root)) return;

        // The sender is in place before any view can send a request.
        NetHttpBase::setHttpSender(&m_sender);
        ImageDownloader::install(NetHttp::getInstance());
        ResponseHandlers::registerAll(*DataHandler::getInstance());
        ViewManger& views = *ViewManger::getInstance();
        registerAppViews(views);
        for (const ViewRegistrar& registrar : subsystemViews()) registrar(views);
        installTransportLogin();
        // A request to log in does nothing here, as there is no host to answer it.
        views.setLoginRequest([] {});
        m_ready = true;
    }

    // Declared before m_sender, so it is constructed first and destroyed last.
    tv::demo::FixtureAnswers m_answers;
    FixtureSender m_sender;
    tv::SceneRenderer m_renderer;
    bool m_ready = false;
};

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void reportPercentiles(benchmark::State& state, std::vector<double> samples) {
    // Without samples, size() - 1 would wrap around to a huge index.
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double share) {
        // The index is cut down to a whole number: 30 builds give 14 for the median and 27 for the
        // 95th percentile, 120 frames give 59 and 113.
        const size_t index = static_cast<size_t>(share * static_cast<double>(samples.size() - 1));
        return samples[index];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
}

void buildView(benchmark::State& state, int id, bool mingren) {
    ScreenBench& bench = ScreenBench::instance();
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ViewBase* view = bench.open(id, mingren);
        // The clock stops before close(), so taking the view down is not part of the sample.
        // SetIterationTime expects seconds, while the samples are kept in milliseconds.
        const Clock::duration took = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        samples.push_back(milliseconds(took));
        if (!view) state.SkipWithError("the view builds nothing");
        bench.close(id);
    }
    reportPercentiles(state, std::move(samples));
}

void steadyFrame(benchmark::State& state, int id, bool mingren) {
    ScreenBench& bench = ScreenBench::instance();
    // Opening stays outside the loop, so a sample is one step and one render. The 120 frames cover
    // two seconds of the view's own time.
    if (!bench.open(id, mingren)) state.SkipWithError("the view builds nothing");
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bench.frame();
        const Clock::duration took = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        samples.push_back(milliseconds(took));
    }
    bench.close(id);
    reportPercentiles(state, std::move(samples));
}

void registerBenchmarks() {
    ScreenBench& bench = ScreenBench::instance();
    if (!bench.ready()) return;
    for (const auto& [id, mingren] : bench.registered()) {
        const std::string name = ViewTable::className(id, mingren) + "/" +
                                 (mingren ? "celebrity" : "user") + "/" + std::to_string(id);
        // The iteration counts are fixed so that the percentiles rest on a known number of
        // samples. UseManualTime makes the library use the times the functions set.
        benchmark::RegisterBenchmark(("build/" + name).c_str(), buildView, id, mingren)
            ->Iterations(kBuilds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("frame/" + name).c_str(), steadyFrame, id, mingren)
            ->Iterations(kSteadyFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken its own flags out of argv. Registration must come before the
    // run, and it adds nothing when the setup failed, which the next check turns into exit code 1.
    registerBenchmarks();
    if (!ScreenBench::instance().ready()) {
        std::fprintf(stderr, "screens_bench: the demo fixtures or the scene could not be set up\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
