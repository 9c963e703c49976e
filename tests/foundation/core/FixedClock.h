#pragma once

#include "Clock.h"

namespace halvdesk::test {

/// A wall clock fixed at one instant; installs itself for its lifetime.
class FixedClock : public Qcommon::Clock
{
public:
    explicit FixedClock(const QDateTime &now) : m_now(now) { Qcommon::Clock::setInstance(this); }
    ~FixedClock() override { Qcommon::Clock::setInstance(nullptr); }
    QDateTime currentDateTime() const override { return m_now; }

private:
    QDateTime m_now;
};

} // namespace halvdesk::test
