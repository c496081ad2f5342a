// The smallest game on top of palace::data: it loads the English tables, looks an item up, and checks all content.
//   build/release/look-up-an-item [ROOT]

#include <iostream>

#include "app/check/ContentCheck.h"
#include "common/Assets.h"
#include "common/table/TableStore.h"
#include "modules/item/ItemData.h"

int main(int argc, char** argv) {
    using namespace palace;
    const ContentFolder content(argc > 1 ? argv[1] : ".");

    TableStore tables(content, Language::English);
    const ItemData items(tables);
    if (const Item* gold = items.item(asset::gold)) std::cout << gold->name << '\n';

    std::cout << checkContent(content).size() << " findings\n";
}
