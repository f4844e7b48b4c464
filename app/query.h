#ifndef TAVRIM_CLI_QUERY_H
#define TAVRIM_CLI_QUERY_H

#include <QString>

// The library reads queries (Tavrim::Query); the program quotes their parts
// in its messages.
namespace TavrimCli
{

/// A name cut short for a message, when it is very long.
QString shortened(const QString &name);

/// A name or an argument in a message, in quotes: cut short when long, and
/// with its control characters written out, so that a message stays one line.
QString quoted(const QString &text);

} // namespace TavrimCli

#endif
