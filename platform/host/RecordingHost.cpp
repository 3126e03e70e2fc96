/*
 * Implements the host's methods by turning each call into one entry in m_calls, through record.
 * The entry holds the HostActivity method's name and its arguments as text, in parameter order, so
 * uploadSign(3) is stored as "uploadSign" with {"3"}. Nothing is sent back to the library from
 * here.
 */
#include "platform/host/RecordingHost.h"

#include <algorithm>

namespace tv {

using std::to_string;

// Compares the full name with case, so "uploadRenzhen" finds nothing while "uploadRenZhen" does.
// Arguments are ignored, and an unknown name gives 0.
int RecordingHost::count(const std::string& operation) const {
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& call) {
        return call.operation == operation;
    }));
}

void RecordingHost::record(std::string operation, std::vector<std::string> arguments) {
    // Both parameters are taken by value and moved in, so the entry owns its text and stays valid
    // after the caller's strings are gone.
    m_calls.push_back({std::move(operation), std::move(arguments)});
}

void RecordingHost::uploadSign(int type) { record("uploadSign", {to_string(type)}); }
void RecordingHost::setIMEInputType(int type) { record("setIMEInputType", {to_string(type)}); }
void RecordingHost::takePhoto(int type) { record("takePhoto", {to_string(type)}); }
void RecordingHost::liuCarema() { record("liuCarema"); }
void RecordingHost::paiZhao() { record("paiZhao"); }
void RecordingHost::doLogin() { record("doLogin"); }

int RecordingHost::getPayPwdFlag() {
    // Even this query is recorded, so it adds to calls() and becomes the lastCall().
    record("getPayPwdFlag");
    return m_payPwdFlag;
}

void RecordingHost::doXuanCaiQuan() { record("doXuanCaiQuan"); }
void RecordingHost::doShadowInstance() { record("doShadowInstance"); }
void RecordingHost::doSetPayPwdInstance() { record("doSetPayPwdInstance"); }
void RecordingHost::doModifyLoginPwd() { record("doModifyLoginPwd"); }
void RecordingHost::doLogout() { record("doLogout"); }
void RecordingHost::doUpdateHead(const std::string& path) { record("doUpdateHead", {path}); }

void RecordingHost::uploadClothes(int type, int id, const std::string& path) {
    // Numbers come first, then the path: (1, 20, "a.png") is stored as {"1", "20", "a.png"}.
    record("uploadClothes", {to_string(type), to_string(id), path});
}

void RecordingHost::uploadImg() { record("uploadImg"); }

void RecordingHost::uploadRenZhen(int type, int id) {
    record("uploadRenZhen", {to_string(type), to_string(id)});
}

void RecordingHost::uploadRealPhoto(int type) { record("uploadRealPhoto", {to_string(type)}); }

void RecordingHost::CheckUpdate(const std::string& version, const std::string& url) {
    record("CheckUpdate", {version, url});
}

void RecordingHost::getMapXY() { record("getMapXY"); }
void RecordingHost::JumpToChat() { record("JumpToChat"); }
void RecordingHost::openUrl(const std::string& url) { record("openUrl", {url}); }
void RecordingHost::pay(const std::string& url) { record("pay", {url}); }

}  // namespace tv
