#include "cli.h"
#include "language.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cerrno>

#include <unistd.h>

namespace
{

// Standard input and output, buffered for batches: answers collect until
// the program would wait for input, so that a batch from a file is written
// in large blocks and a query typed or sent through a pipe is answered at
// once.
class StandardConsole : public TavrimCli::Console
{
public:
    ~StandardConsole() override { flushOut(); }

    bool inputIsTerminal() const override { return isatty(STDIN_FILENO); }

    bool readLine(QByteArray *line) override
    {
        for (;;) {
            const int end = m_input.indexOf('\n', m_position);
            if (end >= 0 || (m_atEnd && m_position < m_input.size())) {
                const int stop = end >= 0 ? end : m_input.size();
                *line = m_input.mid(m_position, stop - m_position);
                m_position = stop + 1;
                return true;
            }
            if (m_atEnd)
                return false;
            flushOut();
            m_input.remove(0, m_position);
            m_position = 0;
            char block[65536];
            ssize_t n;
            do {
                n = ::read(STDIN_FILENO, block, sizeof block);
            } while (n < 0 && errno == EINTR);
            if (n > 0)
                m_input.append(block, int(n));
            m_atEnd = n <= 0;
        }
    }

    void writeOut(const QString &text) override
    {
        m_output += text.toUtf8();
        if (m_output.size() >= 65536)
            flushOut();
    }

    void writeErr(const QString &text) override
    {
        // After the answers before it, so that both streams keep their order.
        flushOut();
        const QByteArray bytes = text.toUtf8();
        writeAll(STDERR_FILENO, bytes);
    }

private:
    void flushOut()
    {
        writeAll(STDOUT_FILENO, m_output);
        m_output.clear();
    }

    static void writeAll(int fd, const QByteArray &bytes)
    {
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            data += n;
            left -= n;
        }
    }

    QByteArray m_input;
    int m_position = 0;
    bool m_atEnd = false;
    QByteArray m_output;
};

} // namespace

// The program's log lines, under the library's category name, so that the
// one rule "quor.tavrim.debug=true" shows both.
Q_LOGGING_CATEGORY(programLog, "quor.tavrim", QtInfoMsg)

int main(int argc, char **argv)
{
    // Before the application, whose own setlocale(LC_ALL, "") fails where
    // this one did and then leaves the locale chosen here; texts follow
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Fetching rates needs the
    // application's event loop.
    const QString localeNotice = TavrimCli::setLocaleFromEnvironment();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrim"));
    // The library's log lines are for developers; the program says what went
    // wrong in its own words. QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim.info=false\nquor.tavrim.critical=false"));
    if (!localeNotice.isEmpty())
        qCDebug(programLog, "%s", qUtf8Printable(localeNotice));

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));

    StandardConsole console;
    return TavrimCli::run(arguments, &console);
}
