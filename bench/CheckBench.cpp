// The whole content check, as a designer runs it, against a fast interpreter that only loads the same table modules
// and keeps them: two whole processes over the same files, timed in turns.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Ratio.h"
#include "common/Text.h"
#include "common/table/ContentFolder.h"

extern char** environ;

namespace {

using namespace palace;

/// Runs a program to its end, with its output thrown away, and stops the benchmark if it fails.
void run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (error == 0) waitpid(child, &status, 0);
    if (error != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed%s\n", command[0].c_str(),
                     command[0] == "luajit" ? ": scripts/setup --bench installs it" : "");
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const ContentFolder content(".");
    std::vector<std::string> interpreter{"luajit", "bench/KeepModules.lua"};
    for (const std::string& path : content.list("src/data")) interpreter.push_back(path);
    const std::vector<std::string> check{PALACE_DATA_TOOL, "check"};
    run(interpreter);
    run(check);

    bench::measure("check", [&] { run(check); });
    bench::measure("luajit", [&] { run(interpreter); });

    bench::Report report(concat("Checking: ", interpreter.size() - 2, " table modules, both sets"), argc, argv);
    report.ratio("checking all content / LuaJIT loading the table modules", "check", "luajit", 0.5);
    return report.finish();
}
