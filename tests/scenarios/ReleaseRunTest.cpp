// What a released build tells about itself: its version, and the crash of a run before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/CrashLog.h"
#include "game/core/SaveLogsToFile.h"
#include "game/launch/GameSession.h"

namespace {

namespace fs = std::filesystem;

// Under AddressSanitizer the game's handler passes a signal on to the sanitizer's, which
// ends the process with its report and a failing exit status instead of by the signal.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class ReleaseRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tramvale-release-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "tramvale");
        std::vector<const char*> argv;
        argv.reserve(args.size());
        for (const auto& a : args) argv.push_back(a.c_str());
        return game::GameSession::Main(static_cast<int>(argv.size()), argv.data());
    }
    // A short headless run on the test's data folder; the records of the log it wrote.
    nlohmann::json RunAndReadLog() {
        EXPECT_EQ(Run({"--headless", "--run-seconds", "0.1", "--data-dir", folder.string()}), 0);
        std::ifstream in(folder / game::SaveLogsToFile::kFileName);
        return nlohmann::json::parse(in)["logInfoList"];
    }
    std::string ReadCrashFile() {
        std::ifstream in(folder / game::GameSession::kCrashFileName);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path folder;
};

TEST_F(ReleaseRunTest, VersionNamesTheRevisionAndTheLogStartsWithIt) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(Run({"--version"}), 0);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::regex_match(
        printed, std::regex(R"(tramvale \d+\.\d+\.\d+ \(revision [0-9A-Za-z._-]+\)\n)")))
        << printed;
    EXPECT_EQ(printed, game::GameSession::VersionLine() + "\n");

    nlohmann::json log = RunAndReadLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0]["condition"], game::GameSession::VersionLine());
}

// Each fatal signal, raised in a child: the child ends by that signal as it would have,
// after writing the version and the signal's name; the next start logs it once.
TEST_F(ReleaseRunTest, ACaughtSignalIsWrittenDownAndTheNextStartSaysSo) {
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGSEGV, "SIGSEGV"},
                 {SIGABRT, "SIGABRT"},
                 {SIGFPE, "SIGFPE"},
                 {SIGILL, "SIGILL"},
                 {SIGBUS, "SIGBUS"}};
    const fs::path crashFile = folder / game::GameSession::kCrashFileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CrashLog::Install(crashFile, game::GameSession::VersionLine());
        pid_t child = fork();
        if (child == 0) {
            rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            raise(c.signal);
            _exit(0);
        }
        engine::CrashLog::Reset();
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (kSanitized) {
            EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
            EXPECT_EQ(WTERMSIG(status), c.signal);
        }
        std::string record = ReadCrashFile();
        EXPECT_EQ(record.rfind(game::GameSession::VersionLine() + "\ncrashed: " + c.name + "\n", 0),
                  0u)
            << record;
    }

    nlohmann::json log = RunAndReadLog();
    EXPECT_EQ(log[0]["condition"], game::GameSession::VersionLine());
    ASSERT_GE(log.size(), 2u);
    std::string note = log[1]["condition"];
    EXPECT_EQ(note.rfind("The last run crashed:\n" + game::GameSession::VersionLine() +
                             "\ncrashed: SIGBUS\n",
                         0),
              0u)
        << note;
    EXPECT_EQ(log[1]["type"], "Warning");
    EXPECT_FALSE(fs::exists(crashFile)) << "the note is given once";

    for (const nlohmann::json& entry : RunAndReadLog())
        EXPECT_EQ(entry["condition"].get<std::string>().find("The last run crashed"),
                  std::string::npos);
}

}  // namespace
