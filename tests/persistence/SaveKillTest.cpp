// A process killed while it saves never takes the slot with it: each file is replaced whole, so
// the slot reads back as one of the records written, never as half of one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/SaveSlotFiles.h"
#include "platform/Files.h"

namespace regolith {
namespace {

// A slot that takes a while to write: a 256 map and the most units a slot holds, scattered so that
// gzip cannot shrink them to nothing.
SaveSlot Record(std::int32_t marker) {
    SaveSlot slot;
    slot.save_slotName = "12.24-18:0" + std::to_string(marker % 10);
    slot.mapSize = 256;
    slot.saveVersion = currentVersionForSaves;
    for (int x = 0; x < slot.mapSize; ++x) {
        for (int z = 0; z < slot.mapSize; ++z) {
            NodeForSave& node = slot.save_nodeForSave.emplace_back();
            node.x = x;
            node.z = z;
            node.t = static_cast<SavedEnum>((x * 7 + z * 13 + marker) % 3);
            node.canSetSpawnerOrFlagSave = true;
            node.pixelId = x * slot.mapSize + z;
        }
    }
    std::uint32_t r = 12345u + static_cast<std::uint32_t>(marker);
    for (int i = 0; i < SaveSlotFiles::kMaxSavedUnits; ++i) {
        r = r * 1664525u + 1013904223u;
        slot.save_unitForSave.push_back({static_cast<std::int32_t>(r >> 25),
                                         static_cast<std::int32_t>((r >> 18) & 127), SavedEnum{11},
                                         static_cast<std::int32_t>(r & 0xffff), SavedEnum{5}});
    }
    return slot;
}

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/regolith-savekill-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string folder_;
};

TEST_F(SaveKillTest, AKilledWriterLeavesAReadableSlot) {
    const std::string slotPath = SaveSlotFiles::SlotPath(folder_, 3);
    const std::string namePath = SaveSlotFiles::SlotNamePath(folder_, 3);
    const SaveSlot first = Record(1);
    const SaveSlot second = Record(2);
    SaveSlotName name;
    name.save_slotName = first.save_slotName;
    name.saveVersion = currentVersionForSaves;
    ASSERT_TRUE(SaveSlotFiles::WriteSlot(slotPath, namePath, first, name).ok());
    const auto firstBytes = SaveSlotFiles::Encode(first);
    const auto secondBytes = SaveSlotFiles::Encode(second);
    ASSERT_TRUE(firstBytes.ok() && secondBytes.ok());

    // The kill lands at a different point of the write each round: right after the child says it
    // begins one, then a few writes later.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (int i = 0;; ++i) {
                const char c = 'w';
                if (write(ready[1], &c, 1) != 1) {
                    _exit(3);
                }
                const auto& bytes = i % 2 == 0 ? secondBytes.value : firstBytes.value;
                SaveSlotFiles::WriteSlot(slotPath, bytes, namePath, name);
            }
        }
        close(ready[1]);
        char c = 0;
        for (int k = 0; k <= round; ++k) {
            ASSERT_EQ(read(ready[0], &c, 1), 1);
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::vector<std::uint8_t> onDisk;
        std::string error;
        ASSERT_TRUE(Files::ReadAllBytes(slotPath, onDisk, error)) << error;
        EXPECT_TRUE(onDisk == firstBytes.value || onDisk == secondBytes.value)
            << "the slot holds " << onDisk.size() << " bytes of neither record";
        auto read = SaveSlotFiles::ReadSlot(slotPath);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_TRUE(*read.value == first || *read.value == second);
        auto title = SaveSlotFiles::ReadSlotName(namePath);
        ASSERT_TRUE(title.ok()) << title.error;
        EXPECT_EQ(title.value->saveVersion, currentVersionForSaves);
    }
    // Temporary files of the killed writes are all that may be left beside the slot.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string file = entry.path().filename().string();
        EXPECT_TRUE(file == "saveSlot3.json" || file == "saveSlotName3.json" ||
                    Files::IsTemporaryFileName(file))
            << file;
    }
}

}  // namespace
}  // namespace regolith
