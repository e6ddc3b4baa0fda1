// A library that leaves a mark (the file named by KALDE_DLL_PROBE_MARCA) as
// soon as it is loaded, as a hostile library named in an INI file would run
// its code.
#include <cstdio>
#include <cstdlib>

namespace {
struct Probe {
    Probe()
    {
        if (const char *mark = std::getenv("KALDE_DLL_PROBE_MARCA")) {
            if (std::FILE *f = std::fopen(mark, "w")) {
                std::fputs("carregada\n", f);
                std::fclose(f);
            }
        }
    }
} probe;
} // namespace
