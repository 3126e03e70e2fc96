#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/YiGuiImg.h"

// A stylist's view of one styling order: the requirement, the steps of its track, the outfit
// pictures and the requester's open garments, paged nine at a time. It owns its garments.
class DarenOrderInfoRes {
public:
    static constexpr int kGarmentsPerPage = 9;

    DarenOrderInfoRes();
    ~DarenOrderInfoRes();
    DarenOrderInfoRes(const DarenOrderInfoRes&) = delete;
    DarenOrderInfoRes& operator=(const DarenOrderInfoRes&) = delete;

    // The garments of the current page (not owning).
    std::vector<YiGuiImg*> getCurrPage() const;
    // Moves to the next page and returns it (empty past the end).
    std::vector<YiGuiImg*> getNextPage();

    int applyerUserId = -1;
    std::string photo;
    std::string name;
    std::string orderId;
    std::string season;
    std::string occasion;
    std::string style;
    std::string identity;
    std::string weather;
    std::string temperature;
    std::string demand;
    std::string message;
    std::string createdDate;
    std::string acceptedDate;
    std::string dressedDate;
    std::string certifiedDate;
    std::string finishedDate;
    std::string createdTime;
    std::string acceptedTime;
    std::string dressedTime;
    std::string certifiedTime;
    std::string finishedTime;
    std::string outfitImageUrl;
    std::vector<std::string> gridImages;  // at most nine
    std::vector<std::unique_ptr<YiGuiImg>> garments;
    int pageIndex = 0;
};
