#pragma once

#include <string>

// A clipped garment to upload: its attributes and the local picture.
class CommitCloth {
public:
    CommitCloth();

    int ClothStyle = 0;
    int FabricsType = 0;
    int ColorType = 0;
    int FitType = 0;
    std::string path;  // the local picture
    std::string Content;
};
