#include "scheduler/shared_prayer_day.h"

#include "core/datetime.h"

namespace nuvar {

SharedPrayerDay::SharedPrayerDay(const ProgramState& state, FailureSink& sink)
    : m_state(state), m_calculator(state, sink) {}

SharedPrayerDay::Inputs SharedPrayerDay::inputsAt(double moment) const {
    const SettingsRecord& settings = m_state.settings;
    return Inputs{truncateToMinute(moment),      m_state.currentCity,         settings.calculation,
                  settings.twilightangle,        settings.twilightanglefajr,  settings.twilightangleisha,
                  settings.followdaylightsaving, m_state.defaultTwilightAngle};
}

const PrayerDay& SharedPrayerDay::dayAt(double moment) {
    Inputs inputs = inputsAt(moment);
    if (m_computed && inputs == m_inputs)
        return m_day;
    m_day = m_calculator.calculatetimes(m_state.currentCity, moment);
    m_skyCondition = m_calculator.skyCondition();
    m_inputs = std::move(inputs);
    m_computed = true;
    return m_day;
}

} // namespace nuvar
