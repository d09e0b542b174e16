#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Vector.h"

namespace regolith::test {

// Writes every hook call as "<tag>.<Hook>" into a shared list.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : tag(std::move(name)), log_(&log) {}

    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnEndOfFrame() override { Note("End"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }

    std::string tag;

protected:
    void Note(const char* hook) { log_->push_back(tag + "." + hook); }
    std::vector<std::string>* log_;
};

// Keeps only the entries of one hook, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& e : log) {
        if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0 &&
            e[e.size() - hook.size() - 1] == '.') {
            out.push_back(e);
        }
    }
    return out;
}

// Engine state is process-wide; every test starts from the same clock and a quiet log.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Debug::SetConsoleEcho(false);
    }
    void TearDown() override {
        Time::Reset();
        Debug::SetConsoleEcho(true);
    }
};

// A fresh folder under the system temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "regolith-test-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string{};
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Same rotation (q and -q are the same rotation).
inline void ExpectSameRotation(Quaternion a, Quaternion b, float tol = 1e-4f) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    EXPECT_NEAR(d, 1.0f, tol) << "(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") vs (" << b.x
                              << "," << b.y << "," << b.z << "," << b.w << ")";
}

}  // namespace regolith::test
