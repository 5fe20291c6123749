// The number of workers for the exhaustive checks: the cores that this
// process may use, which may be fewer than the machine has (taskset, a
// container's limit).  SIMPSON_WORKERS, where set, wins: a Windows
// program under wine sees every core of the machine, so verify/sine passes
// it the count of this machine's process.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

inline unsigned rdzenie()
{
    if (const char* ile = std::getenv("SIMPSON_WORKERS")) {
        const unsigned long n = std::strtoul(ile, nullptr, 10);
        if (n > 0 && n <= 256) {
            return static_cast<unsigned>(n);
        }
    }
#if defined(__linux__)
    cpu_set_t wolne;
    if (sched_getaffinity(0, sizeof wolne, &wolne) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&wolne)));
    }
#endif
    return std::max(1U, std::thread::hardware_concurrency());
}
