#pragma once

class DarenOrderInfoRes;
class ViewBase;

namespace tv {
class Node;
}

// The requirement block the stylist's screens share: the requester's name and the first two
// characters of weather, season, occasion, style and identity, and the temperature in full.
class RequirementLabels {
public:
    static void show(const ViewBase& screen, tv::Node* block, const DarenOrderInfoRes& record);
};
