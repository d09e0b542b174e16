/*
 * Checks the error report that a log handler writes, using a temporary folder and a frozen clock.
 * The tests log through the static Debug functions and never pass the handler anything, so a
 * handler has to exist before the lines it should hear. Lines wait in memory until the first
 * error, which writes the device header, the waiting lines and then the error itself. The data
 * path, the clock and the console echo belong to the whole process, so the fixture sets them for
 * each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Files.h"
#include "platform/SystemInfo.h"
#include "platform/Time.h"
#include "presentation/LogHandler.h"

namespace regolith {
namespace {

// A private data folder and a fixed local clock (2026-12-23 14:05), so the report lands in a
// known file. This program starts no scene, so no other handler listens to the log.
class LogHandlerTest : public ::testing::Test {
protected:
    // The test's name is part of the folder's name, so tests of this fixture running side by side
    // in separate processes do not share a report.
    LogHandlerTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("regolith-logs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off leaves its folder behind, and since reports are added to an
        // existing file, its old entries would turn up in this one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        // The value counts seconds from 1970: 20810 days of 86400 s make 1797984000, and the other
        // 50700 s are 14:05.
        Time::SetLocalClock([] { return 1798034700.0; });
        Debug::SetConsoleEcho(false);
    }
    ~LogHandlerTest() override {
        Debug::SetConsoleEcho(true);
        Time::SetLocalClock({});
        Application::SetPersistentDataPath(std::nullopt);
        std::filesystem::remove_all(folder);
    }
    // The read error is dropped on purpose: with no report written yet the result is an empty
    // text, which the test of the first error relies on.
    std::string Report() const {
        std::string text;
        std::string error;
        Files::ReadAllText(LogHandler::ReportFilePath(Time::Now()), text, error);
        return text;
    }
    std::filesystem::path folder;
};

TEST_F(LogHandlerTest, TheDaysFileIsNamedByDateWithoutSeparators) {
    const std::string path = LogHandler::ReportFilePath(Time::Now());
    // The clock stands at 14:05 but the name says 00_00, so runs at different hours of one day
    // share a file.
    EXPECT_EQ(path, folder.string() + "/logs/error_2026-12-23_00_00.log");
    LogHandler handler;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "logs")) << "made with the handler";
}

// The reports go where the data folder's other files go: never through a link to elsewhere.
TEST_F(LogHandlerTest, ALinkedLogsFolderIsReplacedByAFolderOfItsOwn) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // The link has to be there before the handler is made, because the handler sets up the logs
    // folder on creation.
    std::filesystem::create_directory_symlink(elsewhere, folder / "logs");
    LogHandler handler;
    Debug::LogError("the reactor broke");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "logs"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "logs"));
    EXPECT_NE(Report().find("the reactor broke"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(LogHandlerTest, TheFirstErrorWritesTheDeviceHeaderThenEntryZero) {
    LogHandler handler;
    Debug::LogWarning("low on fuel");
    EXPECT_EQ(Report(), "") << "a warning alone writes nothing";
    Debug::LogError("the reactor broke");
    const std::string text = Report();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the header.
    EXPECT_EQ(text.rfind("Game Version: " + Application::version() + "\noperatingSystemFamily: ", 0), 0u);
    // The line break before and the colon after each name keep a longer name from passing for a
    // shorter one: operatingSystemFamily does not count as operatingSystem.
    for (const char* line : {"\ndeviceModel: ", "\ndeviceName: ", "\ndeviceType: ", "\nsystemMemorySize: ",
                             "\ngraphicsDeviceID: ", "\ngraphicsMemorySize: ", "\nmaxTextureSize: ",
                             "\noperatingSystem: ", "\nprocessorType: "}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    const auto separator = text.find("\n-----------\n\n");
    const auto warning = text.find("- trace:\nlow on fuel\n-trace-stack:\n");
    const auto entry = text.find("error #0\n- log:\nthe reactor broke\n-stack:\n");
    ASSERT_NE(separator, std::string::npos);
    ASSERT_NE(warning, std::string::npos);
    ASSERT_NE(entry, std::string::npos);
    EXPECT_LT(separator, warning);
    EXPECT_LT(warning, entry);
    // This is the number the next error will get, so it is 1 once error #0 is written.
    EXPECT_EQ(handler.errorNum, 1);

    Debug::LogException("and then it exploded");
    EXPECT_NE(Report().find("error #1\n- log:\nand then it exploded"), std::string::npos);
    // The search starts at 1 to pass over the header at position 0, so a hit would be a second
    // header.
    EXPECT_EQ(Report().find("Game Version: ", 1), std::string::npos) << "one header a run";
}

TEST_F(LogHandlerTest, DebugLinesStayOutOfTheReportUnlessAskedFor) {
    LogHandler handler;
    // Whether a debug line is kept is settled when it is logged, not when the report is written:
    // this one stays out although the switch is turned on later, and the next stays in although it
    // is off again before the error.
    Debug::LogDebug("cord: 12:40");
    Debug::Log("a line for the player's report");
    Debug::SetDebugLinesShown(true);
    Debug::LogDebug("asked for");
    Debug::SetDebugLinesShown(false);
    Debug::LogError("the reactor broke");
    const std::string text = Report();
    EXPECT_EQ(text.find("cord: 12:40"), std::string::npos);
    EXPECT_NE(text.find("a line for the player's report"), std::string::npos);
    EXPECT_NE(text.find("asked for"), std::string::npos);
}

TEST_F(LogHandlerTest, TheHundredAndSecondErrorLeavesTheFileAlone) {
    LogHandler handler;
    // The loop writes errors #0 to #100, which fills the report; the next error is the hundred and
    // second.
    for (int i = 0; i < 101; ++i) {
        Debug::LogError("error " + std::to_string(i));
    }
    const std::string after101 = Report();
    EXPECT_NE(after101.find("error #100\n"), std::string::npos);
    Debug::LogError("one too many");
    Debug::LogWarning("and a warning");
    EXPECT_EQ(Report(), after101);
    EXPECT_EQ(handler.errorNum, 101);
}

TEST_F(LogHandlerTest, ASecondRunOnTheSameDayKeepsTheFirstRunsReports) {
    {
        // The inner scope ends the first handler before the second is made, as a new run would.
        // The second counts from 0 again, so the file holds two entries numbered #0.
        LogHandler first;
        Debug::LogError("first run");
    }
    LogHandler second;
    Debug::LogError("second run");
    const std::string text = Report();
    const auto one = text.find("error #0\n- log:\nfirst run");
    const auto two = text.find("error #0\n- log:\nsecond run");
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(two, std::string::npos);
    EXPECT_LT(one, two);
}

TEST_F(LogHandlerTest, LinesBeforeTheFirstErrorAreCapped) {
    LogHandler handler;
    const std::string line(1000, 'x');
    for (int i = 0; i < 1000; ++i) {
        Debug::Log(line);
    }
    // A million characters were logged. What is held may pass the limit by two lines' length at
    // most, here 2000 characters.
    EXPECT_LE(handler.log.size(), LogHandler::kMaxPendingTrace + 2 * line.size());
    Debug::Log("the last words");
    Debug::LogError("boom");
    const std::string text = Report();
    EXPECT_NE(text.find("(earlier lines dropped)"), std::string::npos);
    EXPECT_NE(text.find("the last words"), std::string::npos) << "the newest lines stay";
}

TEST_F(LogHandlerTest, TheHeaderNamesTheGraphicsDeviceAndTheMemoryInUse) {
    const std::string headless = LogHandler::DeviceDescription();
    EXPECT_NE(headless.find("\ngraphicsDeviceID: 0 (none (headless"), std::string::npos) << headless;
    const auto at = headless.find("\nprocessMemoryInUse: ");
    ASSERT_NE(at, std::string::npos);
    // 21 is the length of the searched text with its line break and the space after the colon, so
    // the number starts there.
    EXPECT_GT(std::stol(headless.substr(at + 21)), 0) << "this process holds some megabytes";

    const std::string name = SystemInfo::graphicsDeviceName();
    // The id is printed in decimal: 0x1234 is 4660.
    SystemInfo::SetGraphicsDevice("Test GPU", 2048, 16384, 0x1234);
    const std::string header = LogHandler::DeviceDescription();
    // The device belongs to the whole process, so it is put back before the checks.
    SystemInfo::SetGraphicsDevice(name, 0, 0, 0);
    for (const char* line : {"\ngraphicsDeviceID: 4660 (Test GPU)\n", "\ngraphicsMemorySize: 2048\n",
                             "\nmaxTextureSize: 16384\n"}) {
        EXPECT_NE(header.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace regolith
