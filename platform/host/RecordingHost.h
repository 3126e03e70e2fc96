/*
 * Stands in for a phone in tests by keeping the calls it receives in order, oldest first. A test
 * makes it current with HostActivity::setCurrent, runs the library code and then reads the entries
 * back. The pay-password flag is the one value the host returns itself, so it has to be set before
 * the code that asks for it runs.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/host/HostActivity.h"

namespace tv {

// A host for tests: it records every call with its arguments (numbers in decimal) and answers
// nothing by itself; tests answer through the native entry points.
class RecordingHost : public HostActivity {
public:
    struct Call {
        std::string operation;
        std::vector<std::string> arguments;

        // Compares the name and the arguments, so a test can check a whole entry at once.
        bool operator==(const Call&) const = default;
    };

    const std::vector<Call>& calls() const { return m_calls; }
    // Null when nothing is recorded. The pointer goes into the vector, so another recorded call or
    // clear() can invalidate it.
    const Call* lastCall() const { return m_calls.empty() ? nullptr : &m_calls.back(); }
    int count(const std::string& operation) const;
    // Drops the entries only; the pay-password flag keeps its value.
    void clear() { m_calls.clear(); }

    void setPayPwdFlag(int flag) { m_payPwdFlag = flag; }

    void uploadSign(int type) override;
    void setIMEInputType(int type) override;
    void takePhoto(int type) override;
    void liuCarema() override;
    void paiZhao() override;
    void doLogin() override;
    int getPayPwdFlag() override;
    void doXuanCaiQuan() override;
    void doShadowInstance() override;
    void doSetPayPwdInstance() override;
    void doModifyLoginPwd() override;
    void doLogout() override;
    void doUpdateHead(const std::string& path) override;
    void uploadClothes(int type, int id, const std::string& path) override;
    void uploadImg() override;
    void uploadRenZhen(int type, int id) override;
    void uploadRealPhoto(int type) override;
    void CheckUpdate(const std::string& version, const std::string& url) override;
    void getMapXY() override;
    void JumpToChat() override;
    void openUrl(const std::string& url) override;
    void pay(const std::string& url) override;

private:
    // Calls without parameters leave the list empty.
    void record(std::string operation, std::vector<std::string> arguments = {});

    std::vector<Call> m_calls;
    int m_payPwdFlag = 0;
};

}  // namespace tv
