/*
 * Defines the category object behind logging(), enabled from info level upwards.
 */
#include "support/logging_p.h"

namespace Tavrim
{

Q_LOGGING_CATEGORY(logging, "quor.tavrim", QtInfoMsg)

} // namespace Tavrim
