/*
 * Checks that stored settings outlive the runtime that wrote them, and that neither a damaged file
 * nor a failed write loses what was on disk. Each test works in a temporary profile folder and
 * counts the matching log lines.
 */
#include "engine/core/files.h"
#include "rig/test_runtime.h"

#include <sys/resource.h>

#include <csignal>

namespace {
using namespace rig;

TEST(StoredSettings, SurviveARestart) {
    TemporaryFolder profile;
    {
        // Nothing calls save here: the end of this scope destroys the runtime, and that has to
        // write the file.
        TestRuntime first(1, profile.path());
        first.stored().setInteger("count", -3);
        first.stored().setReal("volume", 1);
        first.stored().setText("name", "Zoë");
    }
    TestRuntime second(1, profile.path());
    EXPECT_EQ(second.stored().integer("count"), -3);
    EXPECT_EQ(second.stored().real("volume"), 1);
    EXPECT_EQ(second.stored().text("name"), "Zoë");
    // A value of another type counts as absent and gives the default.
    EXPECT_EQ(second.stored().integer("name", 7), 7);
}

TEST(StoredSettings, ADamagedFileGivesDefaultsAndIsKept) {
    // A file cut short, valid JSON that is no object, and nesting deep enough to exhaust a parser
    // that recurses without limit.
    for (const std::string& damaged :
         {std::string("{\"count\": 3"), std::string("[]"), std::string(9999, '[')}) {
        TemporaryFolder profile;
        writeFile(profile.path() + "/settings.json", damaged);
        TestRuntime runtime(1, profile.path());
        EXPECT_EQ(runtime.stored().integer("count", 7), 7);
        EXPECT_EQ(runtime.logged.take("is damaged"), 1);
        EXPECT_EQ(readFile(profile.path() + "/settings.json.damaged"), damaged);
    }
}

TEST(StoredSettings, AFullDiskLeavesTheOldFileWhole) {
    TestRuntime runtime;
    runtime.stored().setText("name", "old");
    runtime.stored().save();
    const std::string path = runtime.profile.path() + "/settings.json";
    const auto old = readFile(path);

    // A write beyond the size limit raises SIGXFSZ, which would end the process; ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, since an unprivileged process could not raise the hard one again.
    // The limit holds for the whole process, so it is restored before anything else is written.
    const rlimit tiny{8, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    runtime.stored().setText("name", "new");
    runtime.stored().save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(runtime.logged.take("cannot write " + path), 1);
    EXPECT_EQ(readFile(path), old);
}

} // namespace
