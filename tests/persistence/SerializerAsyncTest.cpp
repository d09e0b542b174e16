/*
 * Checks that serializer calls queued to a worker give the same results as direct ones. Requests
 * are made first, queued in order and run on the worker's thread. Each keeps its own bytes or
 * value, error and reports, which the test takes after the worker is gone.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "persistence/PersistenceTestSupport.h"
#include "persistence/SerializerAsync.h"
#include "persistence/TestRecords.h"

namespace regolith {
namespace {

using testing::NodeRecord;
using testing::Side;

TEST(SerializerAsync, RunsTheTopLevelCallsOnAWorker) {
    testing::LogCapture log;
    auto node = std::make_shared<NodeRecord>();
    node->x = 4;
    node->side = Side::Aliens;
    node->configs = {1, 2};

    Serializer serializer;
    auto expected = serializer.Serialize(node.get(), true, true, "pw");
    ASSERT_TRUE(expected.ok());

    // Declared outside the worker's scope because the callback writes to it by reference. A
    // default id stands for no thread, so a changed value proves that the callback ran.
    std::atomic<std::thread::id> callbackThread{};
    auto write = SerializerAsyncRequestFactory::Serialize<NodeRecord>(
        node, true, true, "pw",
        [&](SerializerAsyncRequest&) { callbackThread = std::this_thread::get_id(); });
    auto read = SerializerAsyncRequestFactory::DeSerialize<NodeRecord>(expected.value, true, true, "pw");
    auto broken = SerializerAsyncRequestFactory::DeSerialize<NodeRecord>({1, 2, 3}, true, true, "pw");
    auto sparse = SerializerAsyncRequestFactory::DeSerialize<testing::TwoInts>({0, 0, 0}, false, false, "");
    {
        SerializerAsync worker;
        worker.Enqueue(write);
        worker.Enqueue(read);
        worker.Enqueue(broken);
        worker.Enqueue(sparse);
        // Queued second, so once read is done the earlier write must be done too: requests run in
        // the order queued.
        read->Wait();
        EXPECT_TRUE(write->IsDone());
    }
    // Destroying the worker finishes what is still queued.
    EXPECT_TRUE(broken->IsDone());

    ASSERT_TRUE(write->BytesResult().ok()) << write->BytesResult().error;
    EXPECT_EQ(write->BytesResult().value, expected.value);
    EXPECT_NE(callbackThread.load(), std::thread::id{});
    EXPECT_NE(callbackThread.load(), std::this_thread::get_id());

    auto value = read->TakeValue<NodeRecord>();
    ASSERT_TRUE(value.ok()) << value.error;
    EXPECT_EQ(*value.value, *node);
    EXPECT_FALSE(broken->TakeValue<NodeRecord>().ok());

    // Report lines stay with the request instead of reaching the log from the worker thread.
    EXPECT_TRUE(sparse->TakeValue<testing::TwoInts>().ok());
    EXPECT_EQ(sparse->Reports(),
              (std::vector<std::string>{"0 is not optional and not set!", "1 is not optional and not set!"}));
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace regolith
