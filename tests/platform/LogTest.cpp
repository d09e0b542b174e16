/*
 * Checks how Debug hands messages to its subscribers: what they receive, when they stop receiving,
 * and what happens when one logs, unsubscribes another or throws during delivery. A subscription
 * lasts as long as the object returned by Subscribe, so scopes decide who is listening.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PlatformTestSupport.h"

namespace regolith::test {
namespace {

struct Entry {
    std::string text;
    std::string stack;
    LogType type;
};

class LogTest : public EngineTest {};

TEST_F(LogTest, SubscribersReceiveTextStackAndKindUntilTheyLeave) {
    std::vector<Entry> got;
    {
        auto sub = Debug::Subscribe([&](const std::string& t, const std::string& s, LogType k) {
            got.push_back({t, s, k});
        });
        Debug::Log("plain");
        Debug::LogWarning("careful");
        Debug::LogError("broken");
        Debug::LogAssertion("assumed");
        Debug::LogException(std::runtime_error("thrown"));
    }
    Debug::Log("after leaving");
    // The sixth message came after `sub` was destroyed. This is an ASSERT because the fixed
    // indexes below need five entries.
    ASSERT_EQ(got.size(), 5u);
    const LogType kinds[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert,
                             LogType::Exception};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, kinds[i]);
        // The stack text has to name the source file that logged.
        EXPECT_NE(got[i].stack.find("LogTest.cpp"), std::string::npos) << got[i].stack;
    }
    EXPECT_EQ(got[0].text, "plain");
    EXPECT_EQ(got[4].text, "thrown");
}

TEST_F(LogTest, ASubscriberThatLogsOrLeavesDuringDeliveryCausesNoLoop) {
    int first = 0, second = 0;
    LogSubscription b;
    auto a = Debug::Subscribe([&](const std::string&, const std::string&, LogType) {
        ++first;
        Debug::LogError("logged from a subscriber");  // must not come back here
        // Runs again for "two", when `b` has already left, so a repeated Unsubscribe must do
        // nothing.
        b.Unsubscribe();
    });
    b = Debug::Subscribe([&](const std::string&, const std::string&, LogType) { ++second; });
    Debug::Log("one");
    Debug::Log("two");
    EXPECT_EQ(first, 2);
    // `b` was still subscribed when the nested error was logged, so this also shows that such a
    // message is not passed on to it.
    EXPECT_EQ(second, 0);  // left before its turn came
}

TEST_F(LogTest, AThrowingSubscriberDoesNotStopTheOthers) {
    int reached = 0;
    auto a = Debug::Subscribe(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("x"); });
    // Subscribed after the throwing one, so an exception that cut delivery short would leave
    // `reached` at 0.
    auto b = Debug::Subscribe([&](const std::string&, const std::string&, LogType) { ++reached; });
    Debug::Log("hello");
    EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace regolith::test
