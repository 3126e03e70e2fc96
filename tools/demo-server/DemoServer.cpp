/*
 * Runs the demo HTTP server on the loopback address. Starting it loads and checks the fixtures,
 * seeds the shared state, installs the handlers, binds the port and then listens on a thread of
 * its own. A posted request is parsed, matched to a command and answered by the answer file or by
 * the command's road. Posts, pictures, payment pages and library errors all leave through one
 * sending step, which also reports and journals the request. Stopping ends the listening and joins
 * the thread before the server object goes away.
 */
#include "tools/demo-server/DemoServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <optional>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/CommandTable.h"
#include "tools/demo-server/OrderPayments.h"
#include "tools/demo-server/PaymentRoads.h"
#include "tools/demo-server/RequestParser.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kResultPath = "/app/reqApp/result/";
// Has no leading slash because platformUrl() ends in one; the route in installRoutes() adds its
// own.
constexpr const char* kPayPath = "api/transaction/baofu/pay";
constexpr const char* kAsideContentType = "X-Demo-Content-Type";

// The library would run its own multipart parser on such bodies (it refuses the client's
// byte-exact form) and caps form-typed bodies at 8 KB. With the type moved to another header,
// every body arrives raw and is read by RequestParser.
void setContentTypeAside(const httplib::Request& request) {
    // The library's request object is not const; only the handler's view of it is.
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    const auto it = headers.find("Content-Type");
    if (it == headers.end()) return;
    // Copied before the erase, which invalidates the iterator.
    const std::string type = it->second;
    headers.erase("Content-Type");
    headers.emplace(kAsideContentType, type);
}

// Keeps an absent header apart from one that is present but empty.
std::optional<std::string> commandHeader(const httplib::Request& request) {
    if (!request.has_header("CMD")) return std::nullopt;
    return request.get_header_value("CMD");
}

std::string reasonForStatus(int status, const httplib::Request& request, size_t maxBodyBytes) {
    switch (status) {
        case 400:
            return "the request cannot be read";
        case 404:
            return "nothing is served for " + request.method + " " + request.path.substr(0, 80);
        case 413:
            return "the request body is larger than " + std::to_string(maxBodyBytes) + " bytes";
        case 414:
            return "the request address is too long";
        case 500:
            return "the request failed inside the server";
        default:
            return "HTTP status " + std::to_string(status);
    }
}

}  // namespace

// The journal limit is read from the member because the parameter has been moved from by then;
// this needs m_options to be declared before m_journal.
DemoServer::DemoServer(DemoServerOptions options)
    : m_options(std::move(options)), m_journal(m_options.journalLimit) {}

// Destroying a thread that is still joinable would end the process, so the server is stopped
// first.
DemoServer::~DemoServer() { stop(); }

bool DemoServer::fail(std::string error) {
    m_lastError = std::move(error);
    return false;
}

const DemoAccount* DemoServer::fixtureAccount(int userId) const {
    for (const DemoAccount& account : m_fixtures.accounts())
        if (account.userId == userId) return &account;
    return nullptr;
}

bool DemoServer::loadFixtures() {
    std::string error;
    if (!m_fixtures.load(m_options.fixtureFolder, error)) return fail(error);
    // Checking the files of the whole table here makes a missing one fail the start, not a later
    // request. Either name may be null and is then skipped.
    for (const CommandRoute& route : CommandTable::routes()) {
        for (const char* name : {route.fixture, route.alsoReads}) {
            if (name && !m_fixtures.hasAnswer(name)) {
                return fail("command " + std::to_string(route.command) + " needs the answer file " +
                            name + ".json");
            }
        }
    }
    m_state.addAccounts(m_fixtures.accountIds());
    // The base address is passed empty because no port is bound yet; start() sets it later.
    m_state.account().seed(m_fixtures.accounts(),
                           m_fixtures.answer(AccountState::kPayableOrders, ""));
    m_state.business().seed(m_fixtures);
    OrderPayments::registerUnpaid(m_state.orders(), m_state.account().ledger());
    m_state.account().sms().setFixedCode(m_options.smsCode);
    m_state.account().sms().setOutbox(m_options.onSms);
    return true;
}

bool DemoServer::start(int port) {
    // The server object doubles as the running mark: stop() and a failed bind reset it, so a later
    // start is possible.
    if (m_http) return fail("the server is already running");
    if (!loadFixtures()) return false;
    m_http = std::make_unique<httplib::Server>();
    // The library's default also sets SO_REUSEPORT, which lets a second server listen on a port
    // that is taken and share its connections; a taken port must fail, so the caller can move
    // to another.
    m_http->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Handlers are in place before listening begins, so no request can arrive without them.
    installRoutes();
    if (port == 0) {
        m_port = m_http->bind_to_any_port(kHost);
    } else {
        m_port = m_http->bind_to_port(kHost, port) ? port : -1;
    }
    if (m_port <= 0) {
        // Without this reset the next start() would be refused as already running.
        m_http.reset();
        m_port = -1;
        return fail("cannot listen on " + std::string(kHost) + ":" + std::to_string(port));
    }
    // Set before the thread starts, because the handlers read it for their answers.
    m_baseUrl = "http://" + std::string(kHost) + ":" + std::to_string(m_port);
    // The thread holds a plain pointer, so the server object must outlive it; stop() joins before
    // the reset for that reason.
    m_thread = std::thread([server = m_http.get()] { server->listen_after_bind(); });
    // stop() only reaches a server that listens, so wait until it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls once a millisecond and gives up after 5 seconds, so a server that never listens cannot
    // block the caller for good.
    while (!m_http->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!m_http->is_running()) {
        stop();
        return fail("the server did not start listening");
    }
    return true;
}

void DemoServer::stop() {
    if (!m_http) return;
    // The order matters: stopping makes the listening call return, joining waits for that, and
    // then the server can be destroyed. The base address is kept, so the address getters still
    // give the last one afterwards.
    m_http->stop();
    if (m_thread.joinable()) m_thread.join();
    m_http.reset();
    m_port = -1;
}

bool DemoServer::isRunning() const { return m_http && m_http->is_running(); }

std::string DemoServer::baseUrl() const { return m_baseUrl; }
std::string DemoServer::serverFaceUrl() const { return m_baseUrl + kResultPath; }
std::string DemoServer::platformUrl() const { return m_baseUrl + "/"; }
std::string DemoServer::payFaceUrl() const { return platformUrl() + kPayPath; }
std::string DemoServer::pictureUrl(const std::string& name) const {
    return m_baseUrl + "/images/" + name;
}

void DemoServer::installRoutes() {
    using httplib::Request;
    using httplib::Response;
    // Larger bodies get status 413 from the library, which answerLibraryError() turns into a
    // refusal.
    m_http->set_payload_max_length(m_options.maxBodyBytes);
    // Small answers go out at once instead of waiting for the client's delayed ACK.
    m_http->set_tcp_nodelay(m_options.tcpNoDelay);
    // Runs before the body is read, which is when the type must be out of the way. Returning
    // Unhandled lets the normal routing go on.
    m_http->set_pre_routing_handler([](const Request& request, Response&) {
        setContentTypeAside(request);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto post = [this](const Request& request, Response& response) {
        answerPost(request, response);
    };
    // The result endpoint, the upload path words below it, and the platform's api paths.
    m_http->Post(R"(/app/reqApp/result/[A-Za-z0-9_.]*)", post);
    m_http->Post(R"(/api/[A-Za-z0-9_./]+)", post);
    m_http->Get(R"(/images/([^/]+))", [this](const Request& request, Response& response) {
        answerPicture(request, response);
    });
    // The payment page the host opens takes the money as soon as it is shown.
    m_http->Get(std::string("/") + kPayPath, [this](const Request& request, Response& response) {
        answerPaymentPage(request, response);
    });
    // The library calls this for error statuses, including those of refusals sent by the handlers
    // above.
    m_http->set_error_handler(
        httplib::Server::HandlerWithResponse([this](const Request& request, Response& response) {
            answerLibraryError(request, response);
            return httplib::Server::HandlerResponse::Handled;
        }));
}

void DemoServer::answerPost(const httplib::Request& request, httplib::Response& response) {
    RawRequest raw{request.method, request.path, commandHeader(request),
                   request.get_header_value(kAsideContentType), request.body};
    ReceivedRequest received = RequestParser::read(std::move(raw));
    // Answering comes first, since sending moves the request into the journal.
    send(answerFor(received), received, response);
}

Answer DemoServer::answerFor(const ReceivedRequest& request) {
    // Found before anything can fail, because refusals need the envelope that belongs to the path.
    const Envelope envelope = Answer::envelopeOf(request.path);
    if (!request.error.empty()) return Answer::refusal(envelope, request.error, 400);
    const CommandRoute* route = CommandTable::find(request.command);
    if (!route) return Answer::refusal(envelope, "unknown command " + request.commandText);
    const std::string fixture = m_fixtures.answer(route->fixture, m_baseUrl);
    if (!route->road) return Answer::json(fixture);
    const RoadCall call{request, fixture, m_fixtures, m_baseUrl, m_state, envelope};
    return route->road(call);
}

void DemoServer::answerPicture(const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest received = RequestParser::read(
        RawRequest{request.method, request.path, commandHeader(request), {}, {}});
    const std::string name = request.matches.size() > 1 ? request.matches[1].str() : std::string();
    Answer answer;
    // Fixture pictures go first, so an upload with the same name would not be shown. The uploads
    // are asked only when the fixtures have none.
    if (!m_fixtures.readPicture(name, answer.body, answer.contentType) &&
        !m_state.uploads().read(name, answer.body, answer.contentType)) {
        answer = Answer::refusal(Envelope::App, "no picture " + name.substr(0, 80), 404);
    }
    send(answer, received, response);
}

void DemoServer::answerPaymentPage(const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest received = RequestParser::read(
        RawRequest{request.method, request.path, commandHeader(request), {}, {}});
    // A missing "orderId" arrives as an empty text, and paymentPage() decides what to answer.
    send(PaymentRoads::paymentPage(m_state, request.get_param_value("orderId")), received,
         response);
}

void DemoServer::answerLibraryError(const httplib::Request& request, httplib::Response& response) {
    // Our own refusals already carry their answer.
    if (!response.body.empty()) return;
    // The body was not read (or not completely): only the request line and headers count.
    ReceivedRequest received = RequestParser::read(
        RawRequest{request.method, request.path, commandHeader(request), {}, {}});
    // Replaces whatever the parser reported about the bare request, so the answer and the journal
    // give the same reason.
    received.error = reasonForStatus(response.status, request, m_options.maxBodyBytes);
    const int status = response.status;
    send(Answer::refusal(Answer::envelopeOf(request.path), received.error, status), received,
         response);
}

void DemoServer::send(const Answer& answer, ReceivedRequest& request, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
    request.status = answer.status;
    // Only JSON answers are kept with the request; picture bytes stay out of the record.
    if (answer.contentType.rfind("application/json", 0) == 0) request.answer = answer.body;
    if (m_options.onRequest) m_options.onRequest(request);
    // Must stay last: the request is moved away here, and the callback above still needs it with
    // its status and answer filled in.
    m_journal.add(std::move(request));
}

}  // namespace tv::demo
