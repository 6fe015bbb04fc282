// Any stored bytes where the settings, the account list, the protected entries and the offline records are kept, read
// at launch and written back.

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <fstream>

#include "App/Util/Digest.h"
#include "ChangSha/Model/CSOfflineModel.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/KeyValueStore.h"
#include "Game/Model/OfflineModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "LocalStorage/ReaderWriter.h"
#include "Tests/Fuzz/Support.h"

namespace {

namespace fs = std::filesystem;
using util::ReaderWriter;

// Every key that the launch reads from the store.
const char* const kKeys[] = {
    "RecordAccountInfo",
    "KEY_OFFLINE_RECORD",
    "KEY_CS_OFFLINE_RECORD",
    "Password",
    "UserName",
    "GuestEnabled",
    "PlayType",
    "RoomId",
    "OnlineGameCount",
    "OfflineGameCount",
    "CommentDay",
    "CommentGameCount",
    "Commented",
    "CommentTomorrow",
    "UpdateReward",
    "ChatShield",
    "HornShield",
    "CurDayLoginTime",
    "LastPayType",
    "SingleTouchPlay",
    "isChatExp",
    "InviteInputOpen",
};

void writeFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Each value goes in either as the store keeps it, which need not be Base64, or as a setting that holds these bytes.
void storeValues(FuzzedDataProvider& input) {
    for (const char* key : kKeys) {
        if (input.remaining_bytes() == 0) break;
        const bool isRaw = input.ConsumeBool();
        const std::string value = input.ConsumeRandomLengthString(256);
        if (isRaw) {
            ReaderWriter::SaveStringForKey(ReaderWriter::Encode(key), value);
        } else {
            ReaderWriter::SaveStringToXML(key, value);
        }
    }
    const std::string secrets = engine::Files::dataPath("protected/");
    if (input.ConsumeBool()) writeFile(secrets + "key", input.ConsumeRandomLengthString(40));
    writeFile(secrets + util::sha256Hex("login"), input.ConsumeRandomLengthString(64));
    writeFile(secrets + util::sha256Hex("account-" + std::to_string(input.ConsumeIntegralInRange(0, 3))),
              input.ConsumeRemainingBytesAsString());
}

void launch() {
    LocalStorageModel storage;
    storage.init();
    storage.resetShield();
    storage.updataCurDayLoginTime();
    (void)storage.checkComment();
    for (const QYACCOUNTINFO& account : storage.getRecordAccountInfo()) {
        storage.setAccountFaceUrl(account.userId, account.faceUrl + "x");
    }
    storage.saveAccountInfo();
    storage.saveRecordAccountInfo({"name", "password", "nick", 1});
    storage.refreshRecordAccount("NAME", "other");

    OfflineModel offline;
    offline.init();
    offline.saveRecord();
    CSOfflineModel changsha;
    changsha.init();
    changsha.saveRecord();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare();
    return 0;
}

// The last byte chooses between a settings file of these bytes and values in a sound one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput(data, size);
    FuzzedDataProvider input(data, size);
    engine::destroySingletons();
    fs::remove_all(engine::Files::dataPath());
    fs::create_directories(engine::Files::dataPath());
    if (input.ConsumeBool()) {
        writeFile(engine::Files::dataPath(engine::KeyValueStore::kFileName), input.ConsumeRemainingBytesAsString());
    } else {
        storeValues(input);
        engine::destroySingletons();
    }
    launch();
    fuzz::stopOnFaults();
    return 0;
}
