#include "scheduler/shared_prayer_day.h"

#include "core/datetime.h"

namespace nuvar {

SharedPrayerDay::SharedPrayerDay(const ProgramState& state, FailureSink& sink)
    : m_state(state), m_calculator(state, sink) {}

using shared_prayer_day::inputsOf;

const PrayerDay& SharedPrayerDay::dayAt(double moment) {
    // Asked several times a tick: the inputs are copied only when the day is made again.
    const double minute = truncateToMinute(moment);
    if (m_computed && minute == m_minute && m_inputs == inputsOf(m_state))
        return m_day;
    m_day = m_calculator.calculatetimes(m_state.currentCity, moment);
    m_skyCondition = m_calculator.skyCondition();
    m_minute = minute;
    m_inputs = inputsOf(m_state);
    m_computed = true;
    return m_day;
}

} // namespace nuvar
