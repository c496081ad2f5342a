/*
 * Supplies tests with table content: the shipped folder, one shared store for each language, or a
 * copy with a single edit. It also turns thrown content errors into text and plays back scripted
 * rolls.
 */
#include "support/Content.h"

namespace palace {

ContentFolder shippedContent() {
    return ContentFolder(PALACE_SOURCE_DIR);
}

TableStore& shippedTables(Language language) {
    // Both stores are built at the first call, whichever language is asked for, and then kept for
    // the whole run.
    static TableStore english(shippedContent(), Language::English);
    static TableStore chinese(shippedContent(), Language::Chinese);
    return language == Language::English ? english : chinese;
}

std::string tableText(std::string_view name, std::string_view rows) {
    return concat("local com_tab = {}\nlocal ", name, " = {\n", rows, "\n}\nreturn ", name, '\n');
}

ContentFolder editedContent(std::string_view table, std::string_view from, std::string_view to) {
    const ModuleText& module = shippedTables().table(table).module();
    std::string text = module.text();
    const auto found = text.find(from);
    if (found == text.npos) throw std::logic_error(concat(table, " does not hold ", from));
    ContentFolder folder = shippedContent();
    // Put under the module's own path, the edited text stands in for the shipped one in this
    // folder; the shared store stays as it was.
    folder.put(module.path(), text.replace(found, from.size(), to));
    return folder;
}

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const ContentError& error) {
        return error.what();
    }
}

std::int64_t ScriptedRandom::below(std::int64_t bound) {
    // A roll outside the bound throws instead of being clipped, so a script that is out of step
    // with the code shows at once.
    if (rolls_.empty() || rolls_.front() >= bound) throw std::logic_error(concat("no scripted roll below ", bound));
    const std::int64_t roll = rolls_.front();
    rolls_.pop_front();
    return roll;
}

ItemCountList items(std::string_view text) {
    return parseForm<ItemCountList>(text);
}

}  // namespace palace
