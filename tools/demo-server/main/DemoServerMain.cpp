// trevolune-demo-server: runs the demo server until it is interrupted.
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "tools/demo-server/DemoCommandLine.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/RequestTrace.h"

namespace {

void printUrls(const tv::demo::DemoServer& server) {
    std::printf("base=%s\n", server.baseUrl().c_str());
    std::printf("SERVER_FACE=%s\n", server.serverFaceUrl().c_str());
    std::printf("SERVER_FACE_NEW=%s\n", server.platformUrl().c_str());
    std::printf("PAY_FACE=%s\n", server.payFaceUrl().c_str());
    // Stdout is fully buffered when it goes to a pipe, and main blocks in sigwait right after
    // this, so without the flush a reader would wait for the addresses until exit.
    std::fflush(stdout);
}

void traceRequest(const tv::demo::ReceivedRequest& request) {
    // Static, so that all calls share one mutex and lines from different threads come out whole.
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    std::fprintf(stderr, "%s\n", tv::demo::RequestTrace::line(request).c_str());
}

// Blocked in every thread, so the server's threads never take them and sigwait sees them.
sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    tv::demo::DemoCommandLine commandLine;
    if (!commandLine.parse(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fprintf(stderr, "%s\n%s", commandLine.error().c_str(),
                     tv::demo::DemoCommandLine::kUsage);
        return 2;
    }
    if (commandLine.helpAsked()) {
        std::printf("%s", tv::demo::DemoCommandLine::kUsage);
        return 0;
    }
    const sigset_t signals = stopSignals();
    // A new thread inherits the signal mask of its creator, so this must come before the server is
    // started. Otherwise a signal could reach a server thread and end the process without stop().
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    tv::demo::DemoServerOptions options;
    // Without a folder on the command line, the default in the options stays.
    if (!commandLine.fixtureFolder().empty()) options.fixtureFolder = commandLine.fixtureFolder();
    options.onRequest = traceRequest;
    tv::demo::DemoServer server(options);
    if (!server.start(commandLine.port())) {
        std::fprintf(stderr, "trevolune-demo-server: %s\n", server.lastError().c_str());
        return 1;
    }
    if (commandLine.printUrls()) {
        printUrls(server);
    } else {
        std::fprintf(stderr, "trevolune-demo-server: listening on %s\n", server.baseUrl().c_str());
    }
    int signal = 0;
    // Blocks until SIGINT or SIGTERM. One that arrived during start is still pending and is taken
    // here at once, so stop() runs in that case too.
    sigwait(&signals, &signal);
    server.stop();
    return 0;
}
