// A player's phone dies mid-write: what had been written must still be there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/SaveDatabase.h"

namespace {

namespace fs = std::filesystem;

// Writes ever larger values and reports each one once its write has returned.
[[noreturn]] void WriteUntilKilled(const fs::path& path, int64_t from, int report) {
    std::string warning, error;
    auto database = engine::SaveDatabase::Open(path, warning, error);
    if (!database) _exit(3);
    for (int64_t i = from;; ++i) {
        if (!database->PutCloud("passengerCollected", {1, i, i})) _exit(4);
        if (!database->PutLocal("leveltries", {"int64", std::to_string(i)})) _exit(4);
        if (write(report, &i, sizeof i) != sizeof i) _exit(5);
    }
}

TEST(SaveCrashTest, KillingTheWriterNeverDamagesTheStoreOrLosesAReturnedWrite) {
    fs::path folder = fs::temp_directory_path() / ("tramvale-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path path = folder / "save.db";
    std::mt19937 random(7);
    int64_t acknowledged = 0;
    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteUntilKilled(path, acknowledged + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // The kill comes after the first returned write, however slow the start: a
        // busy machine must not turn the rounds into kills of writers yet to begin.
        int64_t first = 0;
        ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        acknowledged = first;
        usleep(std::uniform_int_distribution<useconds_t>(500, 8000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        for (int64_t value; read(pipeEnds[0], &value, sizeof value) == sizeof value;)
            acknowledged = value;
        close(pipeEnds[0]);

        std::string warning, error;
        auto database = engine::SaveDatabase::Open(path, warning, error);
        ASSERT_TRUE(database) << error;
        ASSERT_EQ(warning, "") << "round " << round;
        auto stored = database->GetCloud("passengerCollected");
        ASSERT_TRUE(acknowledged == 0 || stored) << "round " << round;
        if (stored) {
            ASSERT_GE(stored->value, acknowledged) << "round " << round;
            acknowledged = stored->value;  // the next writer carries on from what is there
        }
    }
    EXPECT_GE(acknowledged, 200) << "every writer got some work done before its kill";
    fs::remove_all(folder);
}

}  // namespace
