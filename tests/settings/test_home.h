#pragma once

// A temporary HOME for one test: every variable that steers the program's paths is pointed into
// a fresh folder (or cleared) and put back afterwards, so no test sees the real user's files.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <string>

namespace nuvar::test {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name.c_str(), *value);
            else
                qunsetenv(name.c_str());
        }
    }
    void set(const char* name, const QString& value) {
        remember(name);
        qputenv(name, value.toUtf8());
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }

private:
    void remember(const char* name) {
        if (m_saved.count(name))
            return;
        std::optional<QByteArray> value;
        if (qEnvironmentVariableIsSet(name))
            value = qgetenv(name);
        m_saved.emplace(name, value);
    }
    std::map<std::string, std::optional<QByteArray>> m_saved;
};

class TemporaryHome {
public:
    TemporaryHome() {
        m_env.set("HOME", m_dir.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "NUVAR_PROGRAM_DIR", "NUVAR_DATA_DIR",
                                 "NUVAR_REGISTRY_FILE"})
            m_env.unset(name);
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    ScopedEnvironment& environment() { return m_env; }

private:
    QTemporaryDir m_dir;
    ScopedEnvironment m_env;
};

} // namespace nuvar::test
