/*
 * Turns each callback from the host into one line of text in a shared list, so that a test can
 * compare kind, arguments, order and number of answers in one go. The list grows until a test
 * clears it, which loops over several cases have to do for each case.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/host/HostProfile.h"
#include "platform/host/HostReceiver.h"

// Writes down every answer as "name arguments..." and keeps the last profile.
class HostTestReceiver : public tv::HostReceiver {
public:
    std::vector<std::string> answers;
    tv::HostProfile profile;

    void onLoginOk(const tv::HostProfile& p) override {
        // Kept whole for tests that compare every field, because the line below carries only the
        // user id.
        profile = p;
        answers.push_back("onLoginOk " + std::to_string(p.userId));
    }
    void onSelectImgComplete(const std::string& path) override {
        answers.push_back("onSelectImgComplete " + path);
    }
    void onUploadSignComplete(const std::string& r) override {
        answers.push_back("onUploadSignComplete " + r);
    }
    void onUploadClothesComplete(const std::string& r) override {
        answers.push_back("onUploadClothesComplete " + r);
    }
    void onUploadImgComplete(const std::string& r) override {
        answers.push_back("onUploadImgComplete " + r);
    }
    void onUploadRenZhenComplete(const std::string& r) override {
        answers.push_back("onUploadRenZhenComplete " + r);
    }
    void onUploadRealPhotoComplete(const std::string& r) override {
        answers.push_back("onUploadRealPhotoComplete " + r);
    }
    void NativeNoUpdate() override { answers.push_back("NativeNoUpdate"); }
    void nativeCancelUpdate() override { answers.push_back("nativeCancelUpdate"); }
    void nativeClickUpdate() override { answers.push_back("nativeClickUpdate"); }
    void onGetMapComplete(float x, float y) override {
        // to_string writes six decimals, so 12.5 and -4 are noted as "12.500000 -4.000000", and
        // expected texts must be spelled that way.
        answers.push_back("onGetMapComplete " + std::to_string(x) + " " + std::to_string(y));
    }
    void payResult(int code) override { answers.push_back("payResult " + std::to_string(code)); }
};
