#pragma once

#include <functional>
#include <string>
#include <vector>

class NetHttp;

namespace tvtest {

// How a row's request carries its members.
enum class Wire {
    Bf,      // "BF=" + JSON
    Bare,    // JSON without "BF="
    Upload,  // multipart: a "json" part and one file part
};

enum class Login { In, Out };
// What the demo server, with its state, answers a row.
enum class Demo { Accepts, Refuses };

// One request operation as it must reach the wire. Every row goes to the app server: the
// result endpoint, or the path word below it for an upload.
struct RequestRow {
    const char* label;
    const char* edition;  // null: both editions alike
    std::function<void(NetHttp&)> call;
    std::string word;
    int mainCMD;
    int subCMD;
    std::string tag;
    Wire wire;
    std::string members;    // JSON text: the body, or the upload's "json" part
    std::string file = {};  // the upload's file bytes
    Login login = Login::In;
    Demo demo = Demo::Accepts;
};

inline constexpr int kRowUser = 57;
// The stylist with a shop and the celebrity of the demo fixtures, for their own requests.
inline constexpr int kRowStylist = 58;
inline constexpr int kRowCelebrity = 59;
// The code the demo server's text messages carry in the request table's run.
inline constexpr const char* kRowSmsCode = "864200";

// The user state the rows are written against: user 57 logged in as a main account, app id 3,
// pay order "PO-1". Applied before every row.
void prepareRowUser();
void logOutRowUser();

// The wardrobe, order, social, diary, shadow, shop, sub-account and upload operations.
// `picture` is a readable file holding `pictureBytes`.
std::vector<RequestRow> requestRows(const std::string& picture, const std::string& pictureBytes);

// The editions a row runs in.
std::vector<const char*> rowEditions(const RequestRow& row);

}  // namespace tvtest
