/*
 * Holds the process-wide frame clock and the wall clock, and turns seconds into calendar fields.
 * BeginFrame sets the deltas and advances the totals; BeginFixedStep then swaps in the fixed delta
 * until EndFixedStep restores the frame's. All of it lives in one state without locking.
 */
#include "platform/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace regolith {

namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float frameDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    Time::Clock utcClock;
    Time::Clock localClock;
};

// Built on first use, so it is ready even for calls made during static initialisation.
TimeState& State() {
    static TimeState state;
    return state;
}

double SystemUtc() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SystemLocal() {
    const double utc = SystemUtc();
    const std::time_t whole = std::time_t(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // Shifts the seconds by the zone's offset, 7200 for UTC+2, so that FromSeconds yields local
    // fields.
    return utc + double(local.tm_gmtoff);
}

}  // namespace

DateTime DateTime::FromSeconds(double secondsSinceEpoch) {
    const auto total = std::int64_t(std::floor(secondsSinceEpoch));
    std::int64_t days = total / 86400;
    std::int64_t rem = total % 86400;
    // Division truncates towards zero, so times before 1970 need a borrowed day: -1 becomes day -1
    // with 86399 seconds left, 23:59:59 on 31 December 1969.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Civil date from a day count (Howard Hinnant's algorithm).
    days += 719468;
    // Eras are 400-year blocks of 146097 days and years start in March, which puts the leap day
    // last. Day 0 of 1970 is 719468 here: era 4, doe 135080, yoe 369, doy 306, mp 10, hence 1
    // January, and the year is 369 + 1600 + 1 = 1970.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    const int y = int(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d, int(rem / 3600), int(rem % 3600 / 60), int(rem % 60)};
}

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    return float(State().time);
}
float Time::unscaledTime() {
    return float(State().unscaledTime);
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails the comparison too and becomes 0.
    State().timeScale = scale > 0.0f ? scale : 0.0f;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f;
}
std::int64_t Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

double Time::UtcNow() {
    const TimeState& s = State();
    // Setting an empty clock brings the system time back.
    return s.utcClock ? s.utcClock() : SystemUtc();
}

double Time::Now() {
    const TimeState& s = State();
    return s.localClock ? s.localClock() : SystemLocal();
}

void Time::SetUtcClock(Clock clock) {
    State().utcClock = std::move(clock);
}
void Time::SetLocalClock(Clock clock) {
    State().localClock = std::move(clock);
}

void Time::BeginFrame(float unscaledDt) {
    TimeState& s = State();
    // Written as a negation so that NaN is caught as well; once added to the totals it would never
    // leave them.
    if (!(unscaledDt > 0.0f)) {
        unscaledDt = 0.0f;
    }
    s.unscaledDeltaTime = unscaledDt;
    s.deltaTime = unscaledDt * s.timeScale;
    s.frameDeltaTime = s.deltaTime;
    // Summed in double because small steps get lost in a float: near 100000 seconds its values are
    // about 0.008 apart.
    s.time += double(s.deltaTime);
    s.unscaledTime += double(unscaledDt);
    ++s.frameCount;
}

void Time::BeginFixedStep() {
    TimeState& s = State();
    s.inFixedStep = true;
    // The time scale is not applied here and the totals do not move; they advance only in
    // BeginFrame.
    s.deltaTime = s.fixedDeltaTime;
}

void Time::EndFixedStep() {
    TimeState& s = State();
    s.inFixedStep = false;
    s.deltaTime = s.frameDeltaTime;
}

void Time::Reset() {
    // Also drops custom clocks and returns the scale to 1 and the fixed step to 0.02.
    State() = TimeState{};
}

}  // namespace regolith
