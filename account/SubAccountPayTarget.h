#pragma once

// A screen that pays a new sub-account from the balance over itself (the sub-account wizard):
// the payment-success panel hands it the new sub-account's id when the user goes on.
class SubAccountPayTarget {
public:
    virtual ~SubAccountPayTarget() = default;
    virtual void onPaySuccess(int subId) = 0;
};
