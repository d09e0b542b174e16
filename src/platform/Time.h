#pragma once

#include <cstdint>
#include <functional>

namespace regolith {

// Calendar date and wall-clock time, as read from Time::Now() or Time::UtcNow().
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // From seconds since 1970-01-01 00:00 (proleptic Gregorian, no leap seconds).
    static DateTime FromSeconds(double secondsSinceEpoch);
    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

// Frame time of the engine, and the wall clocks. The scene's Tick advances the frame values;
// the clocks can be replaced (tests, replays).
class Time {
public:
    using Clock = std::function<double()>;

    // Scaled seconds of this frame; inside FixedUpdate, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since start.
    static float time();
    static float unscaledTime();
    static float timeScale();
    // Negative values are taken as 0 (paused).
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    // Seconds since 1970-01-01 00:00 UTC.
    static double UtcNow();
    // Local wall-clock seconds since 1970-01-01 00:00 (UTC shifted by the local offset).
    static double Now();
    // Replace the clocks; an empty function restores the system clock.
    static void SetUtcClock(Clock clock);
    static void SetLocalClock(Clock clock);

    // Engine side: start a frame of `unscaledDt` real seconds.
    static void BeginFrame(float unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    // Back to the start state (frame 0, scale 1, fixed step 0.02, system clocks).
    static void Reset();
};

}  // namespace regolith
