// A library that uses Tavrim and is itself opened at run time, as a plugin
// of a host that knows nothing of Tavrim: one C function converts.
#include <Tavrim/converter.h>

#include <QString>

extern "C" __attribute__((visibility("default"))) double tavrim_shim_convert(double number,
                                                                             const char *from,
                                                                             const char *to)
{
    return Tavrim::Value(number, QString::fromUtf8(from)).convertTo(QString::fromUtf8(to)).number();
}
