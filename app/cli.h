#ifndef TAVRIM_CLI_H
#define TAVRIM_CLI_H

#include <QString>
#include <QStringList>

namespace TavrimCli
{

/// What the command line asks for.
struct Request {
    enum Mode { Convert, List, Rates, Update, Help, Version };

    Mode mode = Convert;
    QString amount;   // the amount as typed, possibly with its unit ("12km")
    QString unit;     // the source unit when typed apart from the amount
    QString target;   // empty: the category's default unit
    QString category; // with --list: a category name or id
    bool symbol = false;
    bool json = false;
    int precision = -1;
    char format = 'g';
    QString error; // not empty: the arguments are malformed
};

Request parseArguments(const QStringList &arguments);

/// Runs the program on the arguments (without the program name), writing
/// what it prints to out and err; returns the exit code: 0 on success,
/// 1 when the input names nothing convertible, 2 for malformed arguments.
int run(const QStringList &arguments, QString *out, QString *err);

} // namespace TavrimCli

#endif
