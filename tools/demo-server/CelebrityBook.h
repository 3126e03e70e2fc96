#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tv::demo {

// The celebrities' own profiles, as their profile manager edits them: the head photo, the six
// places for show pictures, the slogan, the price and the hours. Shared by the server's
// threads.
class CelebrityBook {
public:
    static constexpr int kShowPlaces = 6;

    struct Celebrity {
        int userId = 0;
        std::string name;
        int fansCount = 0;
        int orderCount = 0;
        std::string photo;  // a picture address
        std::string slogan;
        int replyHours = 0;
        int operationHours = 0;
        int price = 0;
        std::array<std::string, kShowPlaces> shows;  // picture addresses, "" for an empty place
    };

    void add(Celebrity celebrity);
    std::optional<Celebrity> celebrity(int userId) const;
    // False when the user is no celebrity (or the place is not 0 to 5).
    bool save(int userId, int replyHours, int operationHours, int price, const std::string& slogan);
    bool setPhoto(int userId, const std::string& address);
    bool setShow(int userId, int place, const std::string& address);

private:
    mutable std::mutex m_mutex;
    std::map<int, Celebrity> m_celebrities;
};

}  // namespace tv::demo
