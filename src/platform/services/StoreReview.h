#pragma once

#include "platform/services/Reply.h"

namespace Platform {

// The store's leave to show its prompt once.
struct ReviewInfo {
    std::string Token;
};

// The store's own prompt to rate the game. It never tells whether the player did.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual void RequestFlow(Reply<ReviewInfo> done) = 0;
    virtual void LaunchFlow(const ReviewInfo& info, Reply<> done) = 0;
};

} // namespace Platform
