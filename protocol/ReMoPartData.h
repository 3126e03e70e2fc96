#pragma once

#include <string>

// One placed picture of the virtual model: a body part, a head piece or a garment.
class ReMoPartData {
public:
    ReMoPartData();

    float zoom = 100;  // percent of the picture's scale
    float left = 0;
    float top = 0;
    float rotationAngle = 0;  // degrees
    int point = 0;            // part id or garment slot
    // A picture URL for body parts and garments; the chosen picture's number for head pieces.
    std::string value;
    int id = 0;        // the server's id of the stored entry
    int modelSex = 0;  // as the server counts it: 0 male, 1 female
};
