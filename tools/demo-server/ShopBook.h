#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// The stylists' shops: their profiles as the shop settings edit them and the shop pages show
// them. Shared by the server's threads.
class ShopBook {
public:
    struct Shop {
        int userId = 0;
        std::string nickName;
        std::string photo;  // a picture address
        int fansCount = 0;
        int buyCount = 0;
        std::string slogan;
        int replyHours = 0;
        int operationHours = 0;
        double price = 0;
        std::vector<int> styles;  // ids of the style catalogue
        std::string formerly;
    };
    // What the shop settings may change.
    struct Edit {
        std::string slogan;
        int replyHours = 0;
        int operationHours = 0;
        int price = 0;
        std::vector<int> styles;
        std::string formerly;
    };

    void add(Shop shop);
    // A new shop for a stylist whose application was approved; an existing one stays.
    void open(int userId, const std::string& nickName, const std::string& photo);
    std::optional<Shop> shop(int userId) const;
    // False when the user has no shop.
    bool save(int userId, const Edit& edit);

private:
    mutable std::mutex m_mutex;
    std::map<int, Shop> m_shops;
};

}  // namespace tv::demo
