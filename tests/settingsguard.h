#ifndef TAVRIM_TESTS_SETTINGSGUARD_H
#define TAVRIM_TESTS_SETTINGSGUARD_H

// Process settings that a test changes, put back as they were when the
// guard goes, whichever way the test slot ends: a failed QCOMPARE returns
// from the slot, and the cases after it start from the settings they
// expect.
//
//   const EnvironmentGuard language("LANGUAGE", "ru");
//   QCOMPARE(...); // LANGUAGE is back as it was after the slot, failed or not

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

/// One environment variable, set or unset, as it was when the guard was
/// made.
class EnvironmentGuard
{
public:
    explicit EnvironmentGuard(const char *name)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_value(qgetenv(name))
    {
    }
    /// Sets the variable to value for the guard's life.
    EnvironmentGuard(const char *name, const QByteArray &value)
        : EnvironmentGuard(name)
    {
        qputenv(m_name.constData(), value);
    }
    ~EnvironmentGuard()
    {
        if (m_wasSet)
            qputenv(m_name.constData(), m_value);
        else
            qunsetenv(m_name.constData());
    }
    EnvironmentGuard(const EnvironmentGuard &) = delete;
    EnvironmentGuard &operator=(const EnvironmentGuard &) = delete;

private:
    const QByteArray m_name;
    const bool m_wasSet;
    const QByteArray m_value;
};

/// The current directory.
class CurrentDirectoryGuard
{
public:
    CurrentDirectoryGuard()
        : m_path(QDir::currentPath())
    {
    }
    ~CurrentDirectoryGuard() { QDir::setCurrent(m_path); }
    CurrentDirectoryGuard(const CurrentDirectoryGuard &) = delete;
    CurrentDirectoryGuard &operator=(const CurrentDirectoryGuard &) = delete;

private:
    const QString m_path;
};

#endif
