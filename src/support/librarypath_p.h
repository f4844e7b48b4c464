#ifndef TAVRIM_LIBRARYPATH_P_H
#define TAVRIM_LIBRARYPATH_P_H

#include <string>

namespace Tavrim
{

/// The clean absolute path of a place given relative to the folder of the
/// binary that holds the library's code (the shared library, or a program
/// linked with its objects), or an empty string when that binary is
/// unknown. The build tree mirrors the install tree, so an installed
/// library and the build tree's library each find their own files. Plain
/// POSIX calls: the path is bytes, and decoding it through Qt would load a
/// text codec (and ICU with it) into every process that converts once.
std::string besideLibrary(const char *relative);

} // namespace Tavrim

#endif
