// An app store, which sells products by their ids and reports what came of each purchase.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace palace {

enum class PurchaseStatus { Completed, Cancelled, Failed, Unavailable };

struct PurchaseReport {
    PurchaseStatus status;
    std::string productId;
    std::string transactionId{};  // the store's own, and the same each time that it reports one completed purchase
};

class PurchaseService {
public:
    using Listener = std::function<void(const PurchaseReport&)>;

    virtual ~PurchaseService() = default;

    /// Starts a purchase. Its report may come at once, much later, more than once, or after a restart.
    virtual void buy(std::string_view productId) = 0;

    /// Who gets the reports, on the game thread. While nobody listens, a store holds its completed purchases back.
    virtual void listen(Listener listener) = 0;
};

/// The stand-in on a device without an app store.
class NoPurchaseService final : public PurchaseService {
public:
    void buy(std::string_view productId) override {
        if (listener_) listener_({PurchaseStatus::Unavailable, std::string(productId)});
    }
    void listen(Listener listener) override { listener_ = std::move(listener); }

private:
    Listener listener_;
};

}  // namespace palace
