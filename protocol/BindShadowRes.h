#pragma once

// The outcome of binding a shadow.
class BindShadowRes {
public:
    BindShadowRes();

    // Where the binding was asked from: the request's sub-command.
    enum Kind { kFromList = 16, kFromProfile = 17 };

    int kind = 0;
    int id = 0;  // the request's tag as a number
    bool ok = false;
};
