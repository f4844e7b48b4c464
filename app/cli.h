#ifndef TAVRIM_CLI_H
#define TAVRIM_CLI_H

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TavrimCli
{

/// What the command line asks for.
struct Request {
    enum Mode { Convert, Batch, List, Rates, Update, Complete, Help, Version };

    Mode mode = Convert;
    /// The query's arguments: "12", "km", "mi", or "12 km in mi".
    QStringList query;
    QString category; // with --list: a category name or id; null: every category
    QStringList words; // with --complete: the command line up to the word to complete
    bool symbol = false;
    bool json = false;
    bool all = false;   // --all: without a target, several targets, one a line
    int precision = -1; // -1: the default
    char format = 0;    // 'f', 'g' or 'e'; 0: none asked for
    QString error;      // not empty: the arguments are malformed
};

/// inputIsTerminal: whether standard input is a terminal; when it is not,
/// a command line without arguments reads a batch from it.
Request parseArguments(const QStringList &arguments, bool inputIsTerminal = true);

/// What the program reads and writes: standard input and output in the
/// program, strings in tests.
class Console
{
public:
    virtual ~Console();
    virtual bool inputIsTerminal() const = 0;
    /// The next line of input without its line end; false at the end.
    virtual bool readLine(QByteArray *line) = 0;
    virtual void writeOut(const QString &text) = 0;
    virtual void writeErr(const QString &text) = 0;
};

/// A console on strings: input to read, and what is written.
class StringConsole : public Console
{
public:
    explicit StringConsole(const QByteArray &input = QByteArray(), bool terminal = true);
    bool inputIsTerminal() const override { return m_terminal; }
    bool readLine(QByteArray *line) override;
    void writeOut(const QString &text) override { out += text; }
    void writeErr(const QString &text) override { err += text; }

    QString out;
    QString err;

private:
    QByteArray m_input;
    int m_position = 0;
    bool m_terminal;
};

/// Runs the program on the arguments (without the program name); returns
/// the exit code: 0 on success (in a batch: every line converted), 1 when
/// the input names nothing convertible, 2 for malformed arguments. A batch
/// returns the highest code of its lines.
int run(const QStringList &arguments, Console *console);

/// The same with no input but a terminal, writing to out and err.
int run(const QStringList &arguments, QString *out, QString *err);

} // namespace TavrimCli

#endif
