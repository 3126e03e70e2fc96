#pragma once

// Opens a screen only for accounts that hold a right (DataCenter::hasAuthority); the others see
// a refusal in a message box for a second and stay where they are.
class AuthorityGate {
public:
    static constexpr int kNoRight = 0;
    static constexpr float kRefusalSeconds = 1.0f;

    // True when the view was opened (plain showView, no argument).
    static bool open(int authority, int viewId, const char* refusal);
};
