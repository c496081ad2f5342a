// palace-data: the designer's tool. It checks all content, and puts edited tables back into their stored form.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/check/ContentCheck.h"
#include "common/AtomicFile.h"
#include "common/table/TableWriter.h"

namespace {

using namespace palace;

// Findings go to standard output one per line and their count to standard error, so a redirected
// list holds nothing but findings.
bool check(const std::string& root) {
    const auto findings = checkContent(ContentFolder(root));
    for (const std::string& finding : findings) std::cout << finding << '\n';
    if (findings.empty())
        std::cout << "The content is sound.\n";
    else
        std::cerr << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
    return findings.empty();
}

// Returns true if the file is in its stored form or has been rewritten to it; a runtime error is
// printed here and becomes false, so one bad table doesn't keep the others from their turn.
bool format(const std::string& file, bool checkOnly) {
    try {
        const ConfigTable table(file, readModuleFile(file, file));
        const std::string& text = table.module().text();
        const std::string stored = storedForm(table);
        if (stored == text) return true;
        if (checkOnly) {
            // The offset counts into the file's present text, where the two forms first part: "a
            // b" against "a b" gives 2. If one is a prefix of the other, it is the length of the
            // shorter.
            const auto difference = std::ranges::mismatch(text, stored).in1 - text.begin();
            throw ContentError(table.module().placeAt(difference), "not in the stored form: run palace-data format");
        }
        replaceFile(file, stored);
        return true;
    } catch (const std::runtime_error& error) {
        std::cout << error.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Checks and formats the content of Palace.", "palace-data");
    app.require_subcommand(1);

    std::string root = ".";
    CLI::App* checkCommand = app.add_subcommand("check", "Load all content in both sets and report what is wrong");
    checkCommand->add_option("ROOT", root, "The folder that holds src/data and res (default: the current one)")
        ->check(CLI::ExistingDirectory);

    std::vector<std::string> files;
    bool checkOnly = false;
    CLI::App* formatCommand = app.add_subcommand("format", "Rewrite table modules in their stored form");
    formatCommand->add_flag("--check", checkOnly, "Only report the files that would change");
    formatCommand->add_option("FILE", files, "Table modules")->required();

    CLI11_PARSE(app, argc, argv);

    // Without the check subcommand this starts as true, and the exit code rests on the files
    // alone.
    bool sound = !checkCommand->parsed() || check(root);
    // `&=` doesn't short-circuit as `&&` would, so files after a failed one are still handled.
    for (const std::string& file : files) sound &= format(file, checkOnly);
    return sound ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "palace-data: " << error.what() << '\n';
    return 1;
}
