#pragma once

// "Now" as the program computes with it: local date and time as days since 30 December 1899,
// the fraction being the time of day. Logic takes a Clock (or a moment) and never asks the
// system itself; the real clock lives in the store layer, tests use ManualClock.

namespace nuvar {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// A clock that shows what it is told; tests step it by hand.
class ManualClock : public Clock {
public:
    explicit ManualClock(double moment = 0.0) : m_moment(moment) {}
    double now() const override { return m_moment; }
    void set(double moment) { m_moment = moment; }
    void advanceSeconds(double seconds) { m_moment += seconds / 86400.0; }

private:
    double m_moment;
};

} // namespace nuvar
