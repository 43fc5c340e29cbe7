// A writable folder that cannot be made: the game plays on with its settings in memory, and the
// failure is said once however long it runs, not on every frame that would write.
#include "host/GameHost.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using testing_support::TempFolder;
using testing_support::TraceRecorder;

// A folder nobody may add to; root may write anywhere but in the kernel's own file systems.
std::string readOnlyFolder(const TempFolder& scratch) {
    if (::geteuid() == 0) return "/sys";
    const std::string folder = scratch.file("locked");
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    return folder;
}

// Sets an environment variable for the life of the object, or removes it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* name;
    // The --data folder, or none for the default one under $HOME.
    std::optional<std::string> (*data)(const TempFolder& scratch);
};

class UnmakeableFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UnmakeableFolder, IsSaidOnceOverAMinuteOfGameThatPlaysOn) {
    TempFolder scratch;
    const std::optional<std::string> data = GetParam().data(scratch);
    std::optional<ScopedEnvironment> home, xdg;
    if (!data) {
        home.emplace("HOME", readOnlyFolder(scratch));
        xdg.emplace("XDG_DATA_HOME", std::nullopt);
    }
    TraceRecorder trace;
    host::RunnerOptions options = testing_support::headlessOptions(60.0, scratch);
    options.dataDir = data.value_or("");
    int status = -1;
    {
        host::GameHost game(options, std::nullopt);
        status = game.run();
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(trace.matching({R"("ev":"exit")", R"("code":0)"}).size(), 1u);
    EXPECT_EQ(trace.matching({R"("ev":"scene","name":"MainMenu")"}).size(), 1u) << "the game went on";
    EXPECT_FALSE(trace.matching({R"("ev":"store","key":"firstStart")"}).empty()) << "the settings kept in memory";
    const auto said = trace.matching({R"("ev":"log")", "folder"});
    ASSERT_EQ(said.size(), 1u) << (said.empty() ? "" : said.back());
    EXPECT_NE(said[0].find("cannot create the writable folder"), std::string::npos) << said[0];
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnmakeableFolder,
    ::testing::Values(FolderCase{"PathIsAFile",
                                 [](const TempFolder& s) -> std::optional<std::string> { return s.write("plain", "x"); }},
                      FolderCase{"ParentReadOnly",
                                 [](const TempFolder& s) -> std::optional<std::string> {
                                     return readOnlyFolder(s) + "/data";
                                 }},
                      FolderCase{"DefaultFolderUnderAnUnwritableHome",
                                 [](const TempFolder&) -> std::optional<std::string> { return std::nullopt; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
