#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "persistence/Serializer.h"

namespace regolith {

// One top-level serializer call to run on the worker thread. The caller either passes a callback
// (run on the worker thread when the call is done) or keeps the request and polls IsDone().
class SerializerAsyncRequest {
public:
    using Callback = std::function<void(SerializerAsyncRequest&)>;
    using Work = std::function<void(Serializer&, SerializerAsyncRequest&)>;

    SerializerAsyncRequest(Work work, Callback callback)
        : m_Work(std::move(work)), m_Callback(std::move(callback)) {}

    bool IsDone() const;
    void Wait() const;

    // The outcome of a serialize request.
    SerializerResult<std::vector<std::uint8_t>>& BytesResult() { return m_Bytes; }
    // The outcome of a deserialize request; TakeValue gives it as the type asked for.
    SerializerResult<Boxed>& ValueResult() { return m_Value; }
    template <class T>
    SerializerResult<std::unique_ptr<T>> TakeValue() {
        return Serializer::Unbox<T>(std::move(m_Value));
    }
    // The report lines of the call. They are kept here rather than logged from the worker thread;
    // the caller passes them on from its own thread.
    const std::vector<std::string>& Reports() const { return m_Reports; }

private:
    friend class SerializerAsync;
    void Run(Serializer& serializer);

    Work m_Work;
    Callback m_Callback;
    SerializerResult<std::vector<std::uint8_t>> m_Bytes;
    SerializerResult<Boxed> m_Value;
    std::vector<std::string> m_Reports;
    mutable std::mutex m_Lock;
    mutable std::condition_variable m_Finished;
    bool m_Done = false;
};

// Makes requests for the same top-level calls Serializer offers. The request owns what it works on.
class SerializerAsyncRequestFactory {
public:
    using Callback = SerializerAsyncRequest::Callback;

    template <class T>
    static std::shared_ptr<SerializerAsyncRequest> Serialize(std::shared_ptr<const T> value, bool compress,
                                                             bool encrypt, std::string key,
                                                             Callback callback = {}) {
        return std::make_shared<SerializerAsyncRequest>(
            [value = std::move(value), compress, encrypt, key = std::move(key)](
                Serializer& serializer, SerializerAsyncRequest& request) {
                request.BytesResult() = serializer.Serialize(value.get(), compress, encrypt, key);
            },
            std::move(callback));
    }

    template <class T>
    static std::shared_ptr<SerializerAsyncRequest> DeSerialize(std::vector<std::uint8_t> bytes,
                                                               bool decompress, bool decrypt, std::string key,
                                                               Callback callback = {}) {
        return DeSerialize(Serializer::ReadTypeOf<T>(), std::move(bytes), decompress, decrypt, std::move(key),
                           std::move(callback));
    }

    static std::shared_ptr<SerializerAsyncRequest> DeSerialize(const TypeInfo& type,
                                                               std::vector<std::uint8_t> bytes,
                                                               bool decompress, bool decrypt, std::string key,
                                                               Callback callback = {});
};

// A worker thread that runs queued requests in order with a serializer of its own. Destruction
// finishes the requests already queued, then joins the thread.
class SerializerAsync {
public:
    SerializerAsync();
    ~SerializerAsync();
    SerializerAsync(const SerializerAsync&) = delete;
    SerializerAsync& operator=(const SerializerAsync&) = delete;

    void Enqueue(std::shared_ptr<SerializerAsyncRequest> request);

private:
    void Loop();

    Serializer m_Serializer;
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::deque<std::shared_ptr<SerializerAsyncRequest>> m_Queue;
    bool m_Stop = false;
    std::thread m_Worker;
};

}  // namespace regolith
