/*
 * Locates files relative to the library: dladdr() names the binary that contains besideLibrary()
 * itself, and cleanPath() folds that binary's folder plus the relative path as pure text, without
 * consulting the file system.
 */
#include "support/librarypath_p.h"

#include <climits>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace Tavrim
{

namespace
{

// The path with "." and ".." parts and repeated separators resolved, as
// QDir::cleanPath() resolves them in an absolute path.
std::string cleanPath(const std::string &path)
{
    std::vector<std::string> parts;
    size_t from = 0;
    while (from <= path.size()) {
        size_t to = path.find('/', from);
        if (to == std::string::npos)
            to = path.size();
        const std::string part = path.substr(from, to - from);
        // A ".." at the root is dropped: "/usr/lib/../../../share" becomes "/share".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        from = to + 1;
    }
    std::string clean;
    for (const std::string &part : parts)
        clean += '/' + part;
    return clean.empty() ? std::string("/") : clean;
}

} // namespace

std::string besideLibrary(const char *relative)
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&besideLibrary), &info) || !info.dli_fname)
        return std::string();
    std::string library = info.dli_fname;
    // The loader can report a relative name, which is read against the working directory at the
    // time of the call.
    if (library.empty() || library.front() != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd))
            library = std::string(cwd) + '/' + library;
    }
    // Empty for a binary directly under the root; the '/' added next keeps the path absolute.
    const std::string libraryDir = library.substr(0, library.rfind('/'));
    return cleanPath(libraryDir + '/' + relative);
}

} // namespace Tavrim
