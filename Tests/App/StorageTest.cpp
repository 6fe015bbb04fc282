/*
 * Checks how settings, the last login and the remembered accounts are written and what is read
 * back after a restart. Passwords belong in separate files under "protected", while other values
 * go to the key-value store with key and value both encoded. engine::destroySingletons() plays the
 * restart: whatever a test reads after it must come from what was stored.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "App/Util/Digest.h"
#include "Engine/Core/Clock.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/KeyValueStore.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"

namespace fs = std::filesystem;
using engine::Files;
using testing::ElementsAre;
using util::ReaderWriter;

namespace {

// Looked up on every call, so that no test holds a reference across destroySingletons().
LocalStorageModel& storage() {
    return model<LocalStorageModel>();
}

// Records the player both as the last login and in the account list: logIn(3) stores USER3 with
// secret3. The password must contain "secret", the word expectNoReadablePassword() searches for.
void logIn(UserId id) {
    const auto name = engine::format("USER%d", id);
    const auto password = engine::format("secret%d", id);
    storage().setRecordLogin(name, password);
    storage().saveRecordAccountInfo({.accountName = name, .password = password, .userId = id});
}

std::vector<std::string> rememberedPasswords() {
    std::vector<std::string> passwords;
    for (const auto& account : storage().getRecordAccountInfo()) passwords.push_back(account.password);
    return passwords;
}

// Needs the "protected" folder to exist, since the iterator throws on a missing one.
void expectNoReadablePassword() {
    for (const auto& [key, value] : engine::KeyValueStore::getInstance()->entries()) {
        // Stored values are encoded, so a search in the raw text would miss a password; it has to
        // be decoded first.
        EXPECT_THAT(ReaderWriter::Decode(value), Not(testing::HasSubstr("secret"))) << ReaderWriter::Decode(key);
    }
    for (const auto& file : fs::directory_iterator(Files::dataPath("protected"))) {
        EXPECT_THAT(Files::read(file.path()).value(), Not(testing::HasSubstr("secret")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(ReaderWriter, KeepsTheStoredFormat) {
    // The stored form is Base64 with "_" in place of the padding "=": "1" becomes "MQ==" and is
    // kept as "MQ__". The key is treated alike.
    ReaderWriter::SaveIntegerToXML("DeviceID", 1);
    EXPECT_EQ(engine::KeyValueStore::getInstance()->get("RGV2aWNlSUQ_"), "MQ__");
    ReaderWriter::SaveIntegerToXML("two", 2);
    // An entry that exists is not replaced by the default: 2 reads as false although the default
    // is true.
    EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML("two", true));
    // Even the default is rounded to one decimal, from 2.78 to 2.8.
    EXPECT_FLOAT_EQ(ReaderWriter::LoadFloatFromXML("missing", 2.78f), 2.8f);
    // Decoding ends at the first character outside the alphabet, be it "_" or a blank. Missing
    // padding is accepted, but a single character holds just six bits and yields no byte.
    for (const auto& [stored, read] :
         std::map<std::string, std::string>{{"YWJj_xyz", "abc"}, {"YWJj YWJj", "abc"}, {"YW", "a"}, {"Y", ""}}) {
        EXPECT_EQ(ReaderWriter::Decode(stored), read) << stored;
    }

    // The explicit length keeps the zero bytes, which would otherwise end the text at once.
    const std::string bytes("\0\xFF\0a", 4);
    ReaderWriter::SaveStringToXML("bytes", bytes);
    engine::destroySingletons();
    EXPECT_EQ(ReaderWriter::LoadStringFromXML("bytes"), bytes);
}

TEST(ProtectedStore, RefusesAnEntryThatWasAlteredOrMoved) {
    ProtectedStore store(Files::dataPath("protected"));
    const auto pathOf = [](const char* name) { return Files::dataPath("protected/" + util::sha256Hex(name)); };
    ASSERT_TRUE(store.set("a", "secret"));
    EXPECT_EQ(store.get("a"), "secret");

    std::string entry = Files::read(pathOf("a")).value();
    // An intact entry copied to the file of another name must not open there, so each entry is
    // tied to its name.
    ASSERT_TRUE(Files::write(pathOf("b"), entry));
    EXPECT_EQ(store.get("b"), "");
    // Flipping one bit of the last byte is enough for the entry to read as empty.
    entry.back() ^= 1;
    ASSERT_TRUE(Files::write(pathOf("a"), entry));
    EXPECT_EQ(store.get("a"), "");

    // A damaged key file must not block the store: the next set succeeds and can be read back.
    ASSERT_TRUE(Files::write(Files::dataPath("protected/key"), "damaged"));
    ASSERT_TRUE(store.set("a", "anew"));
    EXPECT_EQ(store.get("a"), "anew");
}

// A write stopped between its draft and the rename leaves the draft; the next start removes it, and only it.
TEST(LocalStorageModel, AStartRemovesTheDraftsOfStoppedWrites) {
    logIn(1);
    const std::string folder = Files::dataPath("protected");
    const auto entries = [&] {
        std::set<std::string> names;
        for (const auto& file : fs::directory_iterator(folder)) names.insert(file.path().filename().string());
        return names;
    };
    const std::set<std::string> sealed = entries();
    ASSERT_EQ(sealed.size(), 3u) << "the key, the login and one account";
    // Either the login or the account will do, as long as it is not the key.
    const std::string entry = *std::ranges::find_if(sealed, [](const std::string& name) { return name != "key"; });
    // A draft is named after its file plus a dot and six letters or digits. The last one belongs
    // to an entry that was never stored, and it has to go as well.
    const std::string drafts[] = {entry + ".a1B2c3", entry + ".000000", "key.Zz9Yy8",
                                  util::sha256Hex("other") + ".qwerty"};
    for (const std::string& draft : drafts) {
        ASSERT_TRUE(
            Files::write(folder + "/" + draft, draft == drafts[0] ? Files::read(folder + "/" + entry).value() : ""));
    }
    // Not drafts of the store's files.
    const std::string others[] = {"notes.txt", entry + ".a1B2c", "key.tooLong1"};
    for (const std::string& other : others) ASSERT_TRUE(Files::write(folder + "/" + other, "x"));

    engine::destroySingletons();
    // These calls bring the model back to life, so the folder is listed only after them.
    EXPECT_EQ(storage().getRecordPassword(), "secret1");
    EXPECT_THAT(rememberedPasswords(), ElementsAre("secret1"));
    std::set<std::string> expected = sealed;
    expected.insert(std::begin(others), std::end(others));
    EXPECT_EQ(entries(), expected);
}

TEST(LocalStorageModel, RemembersTheLastThreeAccountsAcrossARestart) {
    // Account 4 pushes out 1, leaving 2, 3, 4; logging in with 3 again moves it to the end, giving
    // 2, 4, 3.
    for (const UserId id : {1, 2, 3, 4, 3}) logIn(id);
    // The name was saved as USER2 and is found regardless of case. A refresh changes the password
    // but not the place in the list.
    storage().refreshRecordAccount("user2", "secretNew");
    engine::destroySingletons();

    EXPECT_THAT(rememberedPasswords(), ElementsAre("secretNew", "secret4", "secret3"));
    EXPECT_EQ(storage().getRecordPassword(), "secret3");
    expectNoReadablePassword();

    // Account 4 is not the last login, so the login stays. Removing 3, which is, clears the login
    // too.
    storage().removeRecordAccountInfo(4);
    EXPECT_TRUE(storage().hasRecordLogin());
    storage().removeRecordAccountInfo(3);
    EXPECT_FALSE(storage().hasRecordLogin());
    EXPECT_FALSE(storage().isGuestEnabled());
    EXPECT_EQ(std::distance(fs::directory_iterator(Files::dataPath("protected")), {}), 2) << "the key and one account";
}

TEST(LocalStorageModel, MovesOldPasswordsOutOfTheSettings) {
    AccountVector old;
    old.add_account_vector()->set_account_password("secret7");
    old.mutable_account_vector(0)->set_user_id(7);
    // Only two fields are set, and the partial form serializes without checking for required ones.
    ReaderWriter::SaveStringToXML("RecordAccountInfo", old.SerializePartialAsString());
    ReaderWriter::SaveStringToXML("Password", "secretLogin");

    // The first round reads the old entries and moves them; the second shows that the passwords
    // also survive a restart from their new place. The reading comes first because it sets off the
    // move.
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(rememberedPasswords(), ElementsAre("secret7"));
        EXPECT_EQ(storage().getRecordPassword(), "secretLogin");
        expectNoReadablePassword();
        engine::destroySingletons();
    }
}

TEST(LocalStorageModel, KeepsAnOldPasswordWhileTheProtectedStoreCannotTakeIt) {
    AccountVector old;
    old.add_account_vector()->set_account_password("secret7");
    old.mutable_account_vector(0)->set_user_id(7);
    ReaderWriter::SaveStringToXML("RecordAccountInfo", old.SerializePartialAsString());
    const std::string folder = Files::dataPath("protected");
    fs::remove_all(folder);
    // A plain file where the folder should be makes every write below it fail.
    ASSERT_TRUE(Files::write(folder, "not a folder"));

    EXPECT_THAT(rememberedPasswords(), ElementsAre("secret7"));
    logIn(8);
    engine::destroySingletons();
    // Account 8 is remembered without its password, which could not be stored, while the old one
    // of account 7 is still in the settings.
    EXPECT_THAT(rememberedPasswords(), ElementsAre("secret7", ""));

    // With the obstacle gone, the password of account 7 moves over as well, so nothing readable is
    // left. That of account 8 was never kept and stays empty.
    fs::remove(folder);
    logIn(9);
    engine::destroySingletons();
    EXPECT_THAT(rememberedPasswords(), ElementsAre("secret7", "", "secret9"));
    expectNoReadablePassword();
}

TEST(LocalStorageModel, ReadsTheLoginEntryOfEarlierVersions) {
    // In this form the name is in the settings and the entry "login" holds the bare password.
    ReaderWriter::SaveStringToXML("UserName", "USER5");
    ASSERT_TRUE(ProtectedStore(Files::dataPath("protected")).set("login", "secret5"));

    EXPECT_EQ(storage().getRecordUserName(), "USER5");
    EXPECT_EQ(storage().getRecordPassword(), "secret5");
    storage().setRecordLogin("USER6", "secret6");
    engine::destroySingletons();
    EXPECT_EQ(storage().getRecordUserName(), "USER6");
    EXPECT_EQ(storage().getRecordPassword(), "secret6");
}

TEST(LocalStorageModel, ANewYearIsANewLoginDay) {
    // With UTC as the local zone, kNewYear is exactly local midnight.
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr std::int64_t kNewYear = 1704067200;
    // The map goes through the offsets in ascending order, and each round builds on the day
    // recorded by the one before: 23:50 and 23:55 on the last day of the year, then 00:05 and
    // 00:10 on the first.
    for (const auto& [offset, isFirst] : std::map<int, bool>{{-600, true}, {-300, false}, {300, true}, {600, false}}) {
        engine::Clock::stepFrom(kNewYear + offset);
        storage().updataCurDayLoginTime();
        EXPECT_EQ(storage().isCurDayFirstLogin(), isFirst) << offset;
    }
}

}  // namespace
