// Loading the shipped modules from memory, against one FNV-1a pass over the same bytes.

#include "Ratio.h"
#include "app/check/Features.h"
#include "common/forms/ItemCountList.h"
#include "common/table/TableStore.h"
#include "modules/item/ItemData.h"

namespace {

using namespace palace;
using benchmark::DoNotOptimize;
using Texts = std::vector<std::pair<std::string, std::string>>;

// Loads the content of every feature through one store. `tables` is declared first because the
// constructor's body passes it to each `load`, and so it also outlives `features`.
struct Loaded {
    explicit Loaded(ContentFolder folder) : tables(std::move(folder)) {
        for (const Feature& feature : allFeatures()) features.push_back(feature.load(tables));
    }

    TableStore tables;
    // The element type is erased so that results of different types share one list; each pointer
    // still destroys its own type.
    std::vector<std::shared_ptr<const void>> features;
};

/// Every module that a client in English loads.
Texts shippedModules() {
    const ContentFolder folder(".");
    // Loaded only for its side effect: the store then knows which paths were requested, and the
    // loop below keeps just those.
    const Loaded loaded(folder);
    Texts modules;
    for (std::string_view where : {"src/data", "res/shape"})
        for (const std::string& path : folder.list(where))
            if (loaded.tables.wasRequested(path)) modules.emplace_back(path, folder.read(path));
    return modules;
}

ContentFolder inMemory(const Texts& modules) {
    ContentFolder folder;
    for (const auto& [path, text] : modules) folder.put(path, text);
    return folder;
}

void hash(const Texts& modules) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const auto& [path, text] : modules)
        for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    DoNotOptimize(hash);
}

void parse(const Texts& modules) {
    for (const auto& [path, text] : modules) {
        // Files under `src/data` are read as tables with rows, those from `res/shape` as modules
        // of free shape.
        if (path.starts_with("src/data"))
            DoNotOptimize(ConfigTable(path, text).rowCount());
        else
            DoNotOptimize(Module(path, text).name());
    }
}

struct Price {
    static constexpr std::string_view table = "price";

    ItemId id;
    int level;
    ItemCountList cost;
    std::string_view name;

    PALACE_COLUMNS(id, level, cost, name)
};

// Row 100000 gets level 100000 % 90 + 10 = 20. Ids keep six digits and levels two (10 to 99), so
// rows are equally long and 4000 of them make about ten times the text of 400.
ContentFolder pricesOf(int rows) {
    std::string text = "local com_tab = {}\nlocal price = {\n";
    for (int id = 100'000; id < 100'000 + rows; ++id)
        text += concat(id > 100'000 ? ",[" : "[", id, "]={id = ", id, ", level = ", id % 90 + 10, ", cost = \"{10000,",
                       id, "},{10005,10}\", name = \"Brocade\"}\n");
    return inMemory({{"src/data/en/price", text + "}\nreturn price\n"}});
}

// A new store for each call makes every iteration load the table again.
void loadPrices(const ContentFolder& folder) {
    TableStore tables(folder);
    DoNotOptimize(Rows<Price, &Price::id>(tables).size());
}

}  // namespace

int main(int argc, char** argv) {
    const Texts modules = shippedModules();
    const ContentFolder folder = inMemory(modules);
    double bytes = 0;
    for (const auto& [path, text] : modules) bytes += static_cast<double>(text.size());

    const ContentFolder fewPrices = pricesOf(400), manyPrices = pricesOf(4000);
    TableStore fewTables(fewPrices), manyTables(manyPrices);
    const Rows<Price, &Price::id> few(fewTables), many(manyTables);
    // The last row is the worst case for a scan from the front: among 4000 rows it would take
    // about ten times as long as among 400, far over the limit of 2 below.
    const auto findLast = [](const auto& rows) { DoNotOptimize(rows.find(rows[rows.size() - 1].id)); };

    bench::measure("hash", [&] { hash(modules); });
    bench::measure("parse", [&] { parse(modules); });
    // `Loaded` takes its folder by value, so copying `folder` is part of this time.
    bench::measure("load", [&] { DoNotOptimize(Loaded(folder).features.size()); });
    bench::measure("load few", [&] { loadPrices(fewPrices); });
    bench::measure("load many", [&] { loadPrices(manyPrices); });
    bench::measure("find among few", [&] { findLast(few); });
    bench::measure("find among many", [&] { findLast(many); });

    // The timed lambdas hold references to the locals above and run here, so those locals must
    // still be alive and unchanged.
    bench::Report report(concat("Tables: ", modules.size(), " modules, ", static_cast<int>(bytes / 1000), " kB"), argc,
                         argv);
    report.ratio("parsing / an FNV-1a pass", "parse", "hash", 2);
    report.ratio("parsing, decoding and indexing / an FNV-1a pass", "load", "hash", 5);
    // Linear loading gives about 10, which leaves a little room for noise; quadratic loading would
    // give about 100.
    report.ratio("loading ten times the rows / loading the rows", "load many", "load few", 12);
    report.ratio("a lookup among ten times the rows / among the rows", "find among many", "find among few", 2);

    ContentFolder copy = folder;  // stands for the disk, so it is made before the count starts
    const bench::HeapUse empty = bench::heapUse();
    Loaded loaded(std::move(copy));
    // Read while `loaded` is alive, so the difference is what the store and the features still
    // hold, not what loading used in passing.
    report.atMost("memory held / the text's size",
                  static_cast<double>(bench::heapUse().bytesHeld - empty.bytesHeld) / bytes, 4);

    // Built before the count starts, since its own allocations are not part of the lookups.
    const ItemData items(loaded.tables);
    const bench::HeapUse before = bench::heapUse();
    // Ids 10,000 to 159,999 are asked for whether or not an item has them; with a limit of 0, a
    // single allocation fails the check.
    for (int id = 10'000; id < 160'000; ++id) DoNotOptimize(items.item(ItemId{id}));
    report.atMost("allocations in 150,000 lookups",
                  static_cast<double>(bench::heapUse().allocations - before.allocations), 0);
    return report.finish();
}
