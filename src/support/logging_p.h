#ifndef TAVRIM_LOGGING_P_H
#define TAVRIM_LOGGING_P_H

#include <QLoggingCategory>

namespace Tavrim
{

// The library's one logging category, "quor.tavrim"; debug messages are off
// unless the application's logging rules enable them.
const QLoggingCategory &logging();

} // namespace Tavrim

#endif
