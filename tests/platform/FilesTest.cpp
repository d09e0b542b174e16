/*
 * Checks whole-file reads and writes, folder creation, and how the persistent and the packaged
 * data folders are found. The helpers look at the disk without going through Files: Entries shows
 * whether a temporary was left behind, ModeOf whether permissions are private, and FileSizeLimit
 * makes a write fail part way. The folder tests change environment variables and path overrides
 * that belong to the whole process, so each change has to be undone before the next test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "PlatformTestSupport.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace regolith::test {
namespace {

// Lists the folder sorted, because directory_iterator gives no fixed order and the tests compare
// whole lists.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the permission bits only, and 0 when stat fails. The tests expect 0600 or 0700, so a
// missing path fails the comparison.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

// Makes every write beyond `bytes` fail (EFBIG) while alive.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignoring the signal
    // first turns that into a failed write the code under test can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = saved_;
        // Only the soft limit is lowered. It may be raised again up to the untouched hard limit
        // without special rights, which lets the destructor restore it.
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    // Undoes the steps in reverse: the limit is lifted before the signal gets its old handling
    // back, so no write can meet both the low limit and the fatal default.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(FilesTest, WholeFilesWriteAndReadBack) {
    TempDir dir;
    const std::string path = dir / "gameConfig.json";
    std::string error;
    EXPECT_FALSE(Files::Exists(path));
    ASSERT_TRUE(Files::WriteAllText(path, "first", error)) << error;
    ASSERT_TRUE(Files::WriteAllText(path, "second, longer", error)) << error;
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(path, text, error)) << error;
    EXPECT_EQ(text, "second, longer");
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Entries(dir.path), (std::vector<std::string>{"gameConfig.json"}));  // no temporary left
    EXPECT_EQ(ModeOf(path), 0600u);

    std::vector<std::uint8_t> bytes;
    // The file holds 14 bytes by now, so a cap of 4 refuses it.
    EXPECT_FALSE(Files::ReadAllBytes(path, bytes, error, 4));
    EXPECT_NE(error.find("larger"), std::string::npos);
    EXPECT_FALSE(Files::ReadAllBytes(dir / "missing", bytes, error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(Files::ReadAllBytes(dir.path, bytes, error));
    // Writing a file does not create the folders above it.
    EXPECT_FALSE(Files::WriteAllText(dir / "no/such/folder/x", "x", error));
}

TEST(FilesTest, AFailedWriteLeavesTheTargetIntactAndNoTemporaryBehind) {
    TempDir dir;
    const std::string path = dir / "saveSlot0.json";
    std::string error;
    ASSERT_TRUE(Files::WriteAllText(path, "the old save", error));
    {
        // The limit holds for the whole process, so it lives in a block of its own and is gone
        // before the checks below. The write of 100000 bytes fails once 1000 are in the file.
        FileSizeLimit limit(1000);
        const std::vector<std::uint8_t> big(100000, 7);
        EXPECT_FALSE(Files::WriteAllBytes(path, big, error));
    }
    EXPECT_FALSE(error.empty());
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(path, text, error));
    EXPECT_EQ(text, "the old save");
    EXPECT_EQ(Entries(dir.path), (std::vector<std::string>{"saveSlot0.json"}));
}

TEST(FilesTest, FoldersAreCreatedWithParentsAndMode0700) {
    TempDir dir;
    const std::string deep = dir / "a/b/c";
    std::string error;
    ASSERT_TRUE(Files::CreateDirectory(deep, error)) << error;
    EXPECT_TRUE(Files::DirectoryExists(deep));
    EXPECT_EQ(ModeOf(deep), 0700u);
    EXPECT_EQ(ModeOf(dir / "a"), 0700u);
    EXPECT_TRUE(Files::CreateDirectory(deep, error));  // already there
    ASSERT_TRUE(Files::WriteAllText(dir / "file", "x", error));
    // "file" is a regular file, so no folder can be made below it.
    EXPECT_FALSE(Files::CreateDirectory(dir / "file/sub", error));
    // Slashes at the joint collapse into one, and a leading slash in the second part does not make
    // it absolute.
    EXPECT_EQ(Files::Combine("/data/", "/logs"), "/data/logs");
    EXPECT_EQ(Files::Combine("/data", "saveSlot0.json"), "/data/saveSlot0.json");
}

// Puts back the process-wide state its tests change: both path overrides and XDG_DATA_HOME. An
// empty optional means the variable was not set, which differs from set but empty.
class DataFolderTest : public EngineTest {
protected:
    void TearDown() override {
        Application::SetPersistentDataPath(std::nullopt);
        Application::SetDataPath(std::nullopt);
        if (savedXdg_) {
            setenv("XDG_DATA_HOME", savedXdg_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EngineTest::TearDown();
    }
    void SetUp() override {
        EngineTest::SetUp();
        if (const char* x = getenv("XDG_DATA_HOME")) {
            // Copied into a string because a later setenv may invalidate the pointer from getenv.
            savedXdg_ = x;
        }
    }
    std::optional<std::string> savedXdg_;
};

TEST_F(DataFolderTest, PersistentDataFolderFollowsXdgOrTheOverrideAndIsPrivate) {
    TempDir dir;
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    const std::string path = Application::persistentDataPath();
    EXPECT_EQ(path, dir / "xdg/regolith");
    // The test did not create this folder, so asking for the path must have done so.
    EXPECT_TRUE(Files::DirectoryExists(path));
    EXPECT_EQ(ModeOf(path), 0700u);

    Application::SetPersistentDataPath(dir / "custom/place/");
    // The trailing slash of the override is dropped.
    EXPECT_EQ(Application::persistentDataPath(), dir / "custom/place");
    EXPECT_EQ(ModeOf(dir / "custom/place"), 0700u);

    unsetenv("XDG_DATA_HOME");
    Application::SetPersistentDataPath(std::nullopt);
    const char* home = getenv("HOME");
    if (home != nullptr && *home != '\0') {
        EXPECT_EQ(Application::persistentDataPath(), std::string(home) + "/.local/share/regolith");
    }
}

TEST_F(DataFolderTest, PackagedDataIsReadByNameAndNamesCannotClimbOut) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(Files::CreateDirectory(dir / "assets/locales", error));
    ASSERT_TRUE(Files::WriteAllText(dir / "assets/locales/en.json", R"({"a":"b"})", error));
    ASSERT_TRUE(Files::WriteAllText(dir / "secret", "no", error));
    Application::SetDataPath(dir / "assets");
    std::string text;
    ASSERT_TRUE(Resources::LoadText("locales/en.json", text, error)) << error;
    EXPECT_EQ(text, R"({"a":"b"})");
    EXPECT_TRUE(Resources::Exists("locales/en.json"));
    // "secret" was written next to "assets", so the two climbing names lead to a real file and are
    // refused for their form, not because nothing is there. "locales//en.json" is likewise refused
    // although the system would open it.
    for (const char* bad :
         {"../secret", "locales/../../secret", "/etc/passwd", "", "locales//en.json", "./x"}) {
        EXPECT_FALSE(Resources::LoadText(bad, text, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(Resources::LoadText("locales/xx.json", text, error));
}

TEST_F(DataFolderTest, ThePackagedFolderIsFoundFromTheSourceTreeOfABuild) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(Files::CreateDirectory(dir / "assets", error));
    const char* saved = getenv("REGOLITH_SOURCE_DIR");
    // Copied before setenv replaces the value. The check below is an EXPECT, so the variable is
    // restored even when it fails.
    const std::string keep = saved != nullptr ? saved : "";
    setenv("REGOLITH_SOURCE_DIR", dir.path.c_str(), 1);
    EXPECT_EQ(Application::dataPath(), dir / "assets");
    if (saved != nullptr) {
        setenv("REGOLITH_SOURCE_DIR", keep.c_str(), 1);
    } else {
        unsetenv("REGOLITH_SOURCE_DIR");
    }
}

}  // namespace
}  // namespace regolith::test
