// The Finery Banquet, in which finery is scored. It is a ladder of grades and nothing more.
#pragma once

#include "modules/contest/GradeLadder.h"

namespace palace {

class FineryBanquetData : public GradeLadder {
public:
    explicit FineryBanquetData(TableStore& tables)
        : GradeLadder(tables, "fashion_banquet_score_base", "fashion_banquet_buy_count") {}
};

}  // namespace palace
