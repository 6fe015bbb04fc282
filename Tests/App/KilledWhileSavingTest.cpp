// A process that is killed while it saves leaves every stored thing as it was before the save or as it is after it.

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "Engine/Core/Format.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Services/Files.h"
#include "Game/Model/OfflineRecordModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "LocalStorage/Setting.h"
#include "Tests/Support/Soak.h"

namespace {

namespace fs = std::filesystem;

const Setting<int> kStep{"KillTestStep"};
const Setting<std::string> kText{"KillTestText"};

struct Record : OfflineRecordModel {
    Record() : OfflineRecordModel("KillTestRecord", "KEY_OFFLINE_RECORD") {}

    // All four numbers are the step, saved at once.
    void setTo(int step) {
        const OfflineStats now = getRecord();
        // Adds differences, so the totals land on the step: with 4 stored, setTo(5) adds 1 to
        // each. Setting the same step again adds 0, which matters when an interrupted step is
        // repeated.
        add({step - now.win, step - now.lose, step - now.draw, step - now.exp});
    }
};

std::string textOf(int step) {
    // The length changes from step to step, from 0 to 96 letters, so a mix of two saves does not
    // pass for either.
    return engine::format("step %d: %s", step, std::string(step % 97, 'x'));
}

// Everything follows from the step, which is kept as the user id, so a reader can rebuild the
// expected account and compare.
QYACCOUNTINFO accountOf(int step) {
    return {.accountName = engine::format("player%d", step),
            .password = engine::format("secret%d", step),
            .nickName = "n",
            .userId = static_cast<UserId>(step)};
}

// What is stored, each thing by the step that saved it; -1 where it is broken.
struct Stored {
    int step = 0;
    int text = 0;
    int record = 0;
    int account = 0;
    int login = 0;
};

Stored readStored() {
    Stored stored;
    stored.step = kStep.get();
    const std::string text = kText.get();
    int textStep = 0;
    // Empty means that nothing has been saved yet. Otherwise the step is read from the text and
    // the whole text has to equal what that step would have written.
    stored.text = text.empty()                                                                       ? 0
                  : std::sscanf(text.c_str(), "step %d", &textStep) == 1 && text == textOf(textStep) ? textStep
                                                                                                     : -1;

    Record record;
    record.init();
    const OfflineStats stats = record.getRecord();
    // Compared with its own win count four times over: equal numbers give the step, and a record
    // saved in part gives -1.
    stored.record = stats == OfflineStats{stats.win, stats.win, stats.win, stats.win} ? stats.win : -1;

    LocalStorageModel storage;
    storage.init();
    int previous = 0;
    // The ids must rise strictly, so an account listed twice or out of order counts as broken,
    // just like one with a wrong password. After a clean pass the last id is the newest step.
    for (const QYACCOUNTINFO& account : storage.getRecordAccountInfo()) {
        const QYACCOUNTINFO expected = accountOf(static_cast<int>(account.userId));
        const bool isWhole = account.accountName == expected.accountName && account.password == expected.password &&
                             static_cast<int>(account.userId) > previous;
        stored.account = isWhole ? static_cast<int>(account.userId) : -1;
        if (!isWhole) break;
        previous = stored.account;
    }
    const std::string name = storage.getRecordUserName();
    int loginStep = 0;
    // Nothing saved means both no name and no login. A name of one step with the password of
    // another is broken, since the two are saved as a pair.
    stored.login = name.empty() && !storage.hasRecordLogin() ? 0
                   : std::sscanf(name.c_str(), "player%d", &loginStep) == 1 &&
                           accountOf(loginStep).accountName == name &&
                           accountOf(loginStep).password == storage.getRecordPassword()
                       ? loginStep
                       : -1;
    // Drops the shared objects used for this reading, so that their contents are carried neither
    // into the next reading nor into the process forked after it.
    engine::destroySingletons();
    return stored;
}

// Saves step after step from `first` on, and reports each step that is done.
[[noreturn]] void saveUntilKilled(int first, int report) {
    Record record;
    record.init();
    LocalStorageModel storage;
    storage.init();
    for (int step = first;; ++step) {
        kText.set(textOf(step));
        record.setTo(step);
        const QYACCOUNTINFO account = accountOf(step);
        storage.saveRecordAccountInfo(account);
        storage.setRecordLogin(account.accountName, account.password);
        kStep.set(step);
        // Reported only after all five saves have returned, so each number read from the pipe
        // stands for a completed step. On failure _exit skips the exit handlers copied from the
        // parent, and the parent sees that the saver was not killed.
        if (write(report, &step, sizeof step) != sizeof step) _exit(1);
    }
}

TEST(KilledWhileSaving, EachThingIsTheOldOrTheNewOne) {
    int kills = 0;
    // A fixed seed draws the same waits and delays in every run, though the moment of the kill
    // still depends on the machine.
    std::mt19937 random(17);
    // The kill comes after a few whole steps, at some moment of the next ones, however fast the disk is.
    std::uniform_int_distribution<int> stepsFirst(0, 3);
    std::uniform_int_distribution<int> delay(0, 20000);
    Stored before = readStored();
    int stepsDone = 0;
    for (SeededRounds kill("kills", {.usually = 20, .soakingAtLeast = 50}); kill.next();) {
        const int round = kills++;
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        // The step is saved last, so the others may already be one ahead of it. With 7 stored as
        // the step and 8 as the text, saving starts at 8 again and the account of step 8 is saved
        // a second time.
        const int first = before.step + 1;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(report[0]);
            saveUntilKilled(first, report[1]);
        }
        // The parent has to give up its writing end, or the reads below would never see the end of
        // the pipe and would wait forever.
        close(report[1]);
        int done = first - 1;
        // Waits for none to three reports, and stops early if the saver dies and closes the pipe.
        for (int waited = stepsFirst(random), step = 0;
             waited > 0 && read(report[0], &step, sizeof step) == sizeof step; --waited) {
            done = step;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";
        // Reports written between the last read and the kill are still in the pipe; reading to its
        // end makes done the last completed step.
        for (int step = 0; read(report[0], &step, sizeof step) == sizeof step;) done = step;
        close(report[0]);
        stepsDone += done - first + 1;

        // The step that was being saved when the kill came may have reached any of the five.
        const Stored after = readStored();
        const auto isOldOrNew = [&](int now, int then) {
            // With reports up to 9, each thing must be at 9 or 10. With no report at all, it must
            // be where it was before the round or at the first step tried. A broken thing reads as
            // -1 and fits neither.
            return done >= first ? now == done || now == done + 1 : now == then || now == first;
        };
        EXPECT_TRUE(isOldOrNew(after.step, before.step)) << round << ": step " << after.step << " after " << done;
        EXPECT_TRUE(isOldOrNew(after.text, before.text)) << round << ": text " << after.text << " after " << done;
        EXPECT_TRUE(isOldOrNew(after.record, before.record))
            << round << ": record " << after.record << " after " << done;
        EXPECT_TRUE(isOldOrNew(after.account, before.account))
            << round << ": account " << after.account << " after " << done;
        EXPECT_TRUE(isOldOrNew(after.login, before.login)) << round << ": login " << after.login << " after " << done;
        if (testing::Test::HasFailure()) break;
        // What this round left is the starting point of the next, so the saves pile up over all
        // kills instead of starting from an empty store.
        before = after;
    }
    EXPECT_FALSE(fs::exists(engine::Files::dataPath("settings.db.damaged")));
    std::printf("%d kills, %d steps saved\n", kills, stepsDone);
}

}  // namespace
