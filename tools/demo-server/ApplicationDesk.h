#pragma once

#include <map>
#include <mutex>
#include <string>

namespace tv::demo {

// The applications to become a stylist or a celebrity, and the demo's reviewer: a stylist
// application is under review the first time its applicant's my page asks about it, and
// approved from then on. Shared by the server's threads.
class ApplicationDesk {
public:
    // The states the my page knows.
    enum State { kUnderReview = 0, kApproved = 1, kRefused = 2, kNone = 3 };

    struct StylistForm {
        std::string name;
        std::string bankName;
    };
    struct CelebrityForm {
        std::string name;
        std::string nickName;
        std::string type;
        int experiences = 0;
    };

    // A stylist whose shop runs from the start.
    void approve(int userId);
    void submitStylist(int userId, StylistForm form);
    // The state as the applicant's my page sees it now; a look at an application under review
    // lets the reviewer approve it for the next look. `approved` tells when this look did.
    int look(int userId, bool* approved = nullptr);
    int state(int userId) const;

    void submitCelebrity(int userId, CelebrityForm form);
    bool hasCelebrityApplication(int userId) const;

private:
    struct Stylist {
        StylistForm form;
        State state = kNone;
        bool seen = false;
    };

    mutable std::mutex m_mutex;
    std::map<int, Stylist> m_stylists;
    std::map<int, CelebrityForm> m_celebrities;
};

}  // namespace tv::demo
