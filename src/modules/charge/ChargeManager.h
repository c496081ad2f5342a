// The store of one client: it offers its channel's products, sells them through the app store, and grants each
// completed purchase exactly once.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "common/Result.h"
#include "modules/charge/ChargeData.h"
#include "platform/PurchaseService.h"

namespace palace {

/// Why a report grants nothing.
enum class PurchaseRefusal { Unavailable, Cancelled, Failed, UnknownProduct, AlreadyGranted };

using PurchaseOutcome = Result<ItemCountList, PurchaseRefusal>;

/// The transactions that have been granted. The caller keeps it together with the goods, and hands it back at the next
/// start, since a store may report a purchase again then.
using PurchaseLedger = std::set<std::string>;

class ChargeManager {
public:
    using OnReport = std::function<void(const PurchaseReport&, const PurchaseOutcome&)>;

    /// Listens to the service for as long as it lives. `onReport` gets the goods to grant, or why there are none.
    ChargeManager(const ChargeData& data, PurchaseService& service, ChannelCode channel, PurchaseLedger& ledger,
                  OnReport onReport);
    ~ChargeManager() { service_.listen({}); }
    ChargeManager(const ChargeManager&) = delete;
    ChargeManager& operator=(const ChargeManager&) = delete;

    RowGroup<ChargeProduct> offer() const { return data_.offer(channel_); }

    /// Starts the purchase of a product that is on offer. Only its report grants anything.
    Result<> buy(ProductId id);

private:
    PurchaseOutcome settle(const PurchaseReport& report);

    const ChargeData& data_;
    PurchaseService& service_;
    std::string channel_;
    PurchaseLedger& ledger_;
    OnReport onReport_;
};

}  // namespace palace
