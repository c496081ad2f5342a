#include "modules/charge/ChargeManager.h"

#include <utility>

namespace palace {

ChargeManager::ChargeManager(const ChargeData& data, PurchaseService& service, ChannelCode channel,
                             PurchaseLedger& ledger, OnReport onReport)
    : data_(data), service_(service), channel_(channel), ledger_(ledger), onReport_(std::move(onReport)) {
    service_.listen([this](const PurchaseReport& report) { onReport_(report, settle(report)); });
}

Result<> ChargeManager::buy(ProductId id) {
    const ChargeProduct* product = data_.product(id);
    if (!product) return Refusal::Unknown;
    if (product->charge_team != channel_) return Refusal::NotAllowed;
    service_.buy(id);
    return Allowed{};
}

PurchaseOutcome ChargeManager::settle(const PurchaseReport& report) {
    if (report.status == PurchaseStatus::Unavailable) return PurchaseRefusal::Unavailable;
    if (report.status == PurchaseStatus::Cancelled) return PurchaseRefusal::Cancelled;
    // Without its transaction, a repeated report could not be told from a new purchase.
    if (report.status != PurchaseStatus::Completed || report.transactionId.empty()) return PurchaseRefusal::Failed;

    const ChargeProduct* product = data_.product(report.productId);
    // A product of another channel list is none that this client sells, such as a test product on a live channel.
    if (!product || product->charge_team != channel_) return PurchaseRefusal::UnknownProduct;
    if (!ledger_.insert(report.transactionId).second) return PurchaseRefusal::AlreadyGranted;
    return product->goods();
}

}  // namespace palace
