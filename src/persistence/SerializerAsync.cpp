/*
 * Runs serializer calls one after another on a single worker thread. Enqueue appends a request,
 * Loop takes the oldest and Run carries it out. One mutex guards the queue and the stop flag,
 * another in each request guards its done flag; results are written without a lock, so other
 * threads may read them only after the request is done.
 */
#include "persistence/SerializerAsync.h"

namespace regolith {

bool SerializerAsyncRequest::IsDone() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Done;
}

// Must not be called from the request's own callback, which runs before m_Done is set.
void SerializerAsyncRequest::Wait() const {
    std::unique_lock<std::mutex> guard(m_Lock);
    m_Finished.wait(guard, [this] { return m_Done; });
}

void SerializerAsyncRequest::Run(Serializer& serializer) {
    serializer.SetReportSink([this](const std::string& line) { m_Reports.push_back(line); });
    try {
        m_Work(serializer, *this);
    } catch (const std::exception& error) {
        // The serializer itself never throws; only allocation inside the request could.
        m_Bytes.error = error.what();
        m_Value.error = error.what();
    }
    // The serializer outlives the request, so the sink holding this must go.
    serializer.SetReportSink({});
    if (m_Callback) {
        m_Callback(*this);
    }
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Done = true;
    }
    m_Finished.notify_all();
}

std::shared_ptr<SerializerAsyncRequest> SerializerAsyncRequestFactory::DeSerialize(
    const TypeInfo& type, std::vector<std::uint8_t> bytes, bool decompress, bool decrypt, std::string key,
    Callback callback) {
    // Keeps only a pointer to the type, which must outlive the request.
    return std::make_shared<SerializerAsyncRequest>(
        [type = &type, bytes = std::move(bytes), decompress, decrypt, key = std::move(key)](
            Serializer& serializer, SerializerAsyncRequest& request) mutable {
            request.ValueResult() = serializer.DeSerialize(type, &bytes, decompress, decrypt, key);
        },
        std::move(callback));
}

SerializerAsync::SerializerAsync() : m_Worker([this] { Loop(); }) {}

SerializerAsync::~SerializerAsync() {
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        // Set under the lock so that the worker cannot miss it between its test and its sleep.
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Worker.join();
}

void SerializerAsync::Enqueue(std::shared_ptr<SerializerAsyncRequest> request) {
    if (!request) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Queue.push_back(std::move(request));
    }
    m_Wake.notify_one();
}

void SerializerAsync::Loop() {
    for (;;) {
        std::shared_ptr<SerializerAsyncRequest> request;
        {
            std::unique_lock<std::mutex> guard(m_Lock);
            m_Wake.wait(guard, [this] { return m_Stop || !m_Queue.empty(); });
            if (m_Queue.empty()) {
                return;
            }
            request = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        // Runs unlocked, so Enqueue does not wait for it.
        request->Run(m_Serializer);
    }
}

}  // namespace regolith
