/*
 * Keeps one picture address together with the id of the user it was written for, and hands it out
 * while that same user is logged in.
 */
#include "account/MyHeadPicture.h"

#include "app/DataCenter.h"
#include "protocol/MyZvHeadIcon.h"

namespace {

int loggedInUser() {
    const DataCenter* user = DataCenter::getInstance();
    return user->m_isLogin ? user->m_userId : 0;
}

}  // namespace

void MyHeadPicture::install() { MyZvHeadIcon::install(&MyHeadPicture::remember); }

int& MyHeadPicture::owner() {
    static int userId = 0;
    return userId;
}

std::string& MyHeadPicture::url() {
    static std::string address;
    return address;
}

void MyHeadPicture::remember(const std::string& address) {
    owner() = loggedInUser();
    url() = address;
}

std::string MyHeadPicture::current() {
    const int user = loggedInUser();
    // An address written while logged out has owner 0, which would match a logged-out user, hence
    // the test for 0. One written for user 7 reads as "" for user 9.
    return user != 0 && owner() == user ? url() : std::string();
}

void MyHeadPicture::forget() {
    owner() = 0;
    url().clear();
}
