/*
 * Checks the static services around the game: system language, clocks, date conversion, device
 * facts, URL opening and screen size. These hold process-wide state, so tests that replace a
 * language, clock or opener put it back, through EnvGuard or a reset call. A test added here
 * should do the same, or its settings reach the tests that run after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/SystemInfo.h"
#include "platform/Time.h"

namespace regolith::test {
namespace {

TEST(SystemLanguageTest, LocaleNamesMapToLanguages) {
    // The cases cover a codeset suffix, a modifier after it, a bare language code and upper case.
    // Names without a known language, the empty one included, give Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"en_US", SystemLanguage::English},
        {"pt_BR.utf8", SystemLanguage::Portuguese},
        {"tr_TR", SystemLanguage::Turkish},
        {"es_ES.UTF-8@euro", SystemLanguage::Spanish},
        {"EN", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"zz_ZZ", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
    }
}

// Clears the given environment variables for one scope and restores them at its end. Each name
// should be listed once: a repeat would be saved as unset and, being restored last, would remove
// the value again.
class EnvGuard {
public:
    explicit EnvGuard(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            // The text is copied before unsetenv, since the pointer from getenv need not stay
            // valid after it. An empty optional records a variable that was not set, as opposed to
            // one set to empty text.
            saved_.emplace_back(n, v != nullptr ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n);
        }
    }
    ~EnvGuard() {
        for (const auto& [n, v] : saved_) {
            if (v) {
                setenv(n.c_str(), v->c_str(), 1);
            } else {
                unsetenv(n.c_str());
            }
        }
        // Also drops the language override, which would otherwise hide the environment from later
        // tests.
        Application::SetSystemLanguage(std::nullopt);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SystemLanguageTest, TheDeviceLanguageComesFromLcAllThenLcMessagesThenLang) {
    EnvGuard guard({"LC_ALL", "LC_MESSAGES", "LANG"});
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
    // The variables are set from lowest to highest precedence, so each new one must win over those
    // already set.
    setenv("LANG", "tr_TR.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Turkish);
    setenv("LC_MESSAGES", "pt_PT", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Portuguese);
    setenv("LC_ALL", "ru_RU", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Portuguese);
    // An explicit language beats the environment, where LC_MESSAGES still says Portuguese.
    Application::SetSystemLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Spanish);
}

TEST(ClockTest, InjectedClocksAndCalendarDates) {
    Time::SetUtcClock([] { return 1700000000.5; });
    // Local time runs three hours ahead, enough to carry 22:13:20 over midnight into the next day.
    Time::SetLocalClock([] { return 1700000000.5 + 3 * 3600; });
    EXPECT_DOUBLE_EQ(Time::UtcNow(), 1700000000.5);
    EXPECT_EQ(DateTime::FromSeconds(Time::UtcNow()), (DateTime{2023, 11, 14, 22, 13, 20}));
    EXPECT_EQ(DateTime::FromSeconds(Time::Now()), (DateTime{2023, 11, 15, 1, 13, 20}));
    EXPECT_EQ(DateTime::FromSeconds(0), (DateTime{1970, 1, 1, 0, 0, 0}));
    // 2000 is divisible by 400 and so has a 29 February, unlike other century years.
    EXPECT_EQ(DateTime::FromSeconds(951782400), (DateTime{2000, 2, 29, 0, 0, 0}));
    // Times before 1970 must round down to the previous day, not towards zero.
    EXPECT_EQ(DateTime::FromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
    // Both clocks are static; without the reset, later tests would see the injected times.
    Time::Reset();
    EXPECT_GT(Time::UtcNow(), 1700000000.0);
}

TEST(ApplicationTest, DeviceFactsAndSettings) {
    EXPECT_FALSE(Application::version().empty());
    EXPECT_EQ(Application::directorySeparator(), '/');
    EXPECT_GT(SystemInfo::processorCount(), 0);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());

    Application::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Application::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_FALSE(Application::OpenURL("https://example.org"));  // headless: no browser
    std::string opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://example.org"));
    EXPECT_EQ(opened, "https://example.org");
    // The opener refers to the local string opened, so it must be removed before that string goes
    // out of scope.
    Application::SetUrlOpener(nullptr);

    // A width of 0 is raised to 1, and a negative density still yields a positive dpi.
    Screen::Set(0, 600, -1);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_GT(Screen::dpi(), 0.0f);
}

}  // namespace
}  // namespace regolith::test
