// Reads back every finite float through the program's own reader of a
// start or an end, in four forms, and counts each float that comes back
// other than it should:
//
// - its shortest text that reads back as it (std::to_chars): itself;
// - its text with nine significant digits (%.9g): itself;
// - the exact decimal value of the midpoint between it and its neighbour
//   away from zero, the hardest case, which must round to the one of the
//   two whose significand is even (beyond the largest float: to infinity,
//   which the reader calls out of range);
// - that midpoint with a 1 after its 121st significant digit, beyond the
//   120 that the reader keeps, which must round away from it, to the
//   neighbour: the case of the reader's sticky digit.
//
// usage: readback [STRIDE [WORKERS]]
//   every STRIDE-th bit pattern (default 1: all 2^32), on WORKERS
//   processes (default: the cores that the process may use).  Processes, not
//   threads: the reader takes its characters from std::cin, of which a process
//   has one.

#ifndef SIMPSON_MAIN_CPP
#define SIMPSON_MAIN_CPP "../main.cpp"
#endif
#define main simpson_main
#include SIMPSON_MAIN_CPP
#undef main

#include "cores.h"

#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <streambuf>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// One text as the rest of standard input.
class Tekst : public std::streambuf {
  public:
    void ustaw(char* poczatek, std::size_t dlugosc)
    {
        setg(poczatek, poczatek, poczatek + dlugosc);
    }
};

const char* const formy[4] = {"shortest", "%.9g", "midpoint",
                              "midpoint + far digit"};

struct Wynik {
    std::uint64_t czytane[4];
    std::uint64_t zle[4];
};

float zBitow(std::uint32_t b)
{
    float v = 0.0F;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

std::uint32_t bity(float v)
{
    std::uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Whether the reader gives what is expected for text: the float with the
// bits oczekiwane, or out of range where zakres is set.
bool zgodne(Tekst& bufor, char* text, std::size_t dlugosc,
            std::uint32_t oczekiwane, bool zakres)
{
    bufor.ustaw(text, dlugosc);
    float v = 0.0F;
    const Odczyt odczyt = czytaj(v);
    if (zakres) {
        return odczyt == Odczyt::pozaZakresem;
    }
    return odczyt == Odczyt::liczba && bity(v) == oczekiwane;
}

void zapiszZly(int forma, std::uint32_t b, const char* text)
{
    std::fprintf(stderr, "wrong: %s of 0x%08" PRIx32 ": %.200s\n", formy[forma],
                 b, text);
}

Wynik sprawdz(std::uint64_t od, std::uint64_t do_, std::uint64_t krok)
{
    Tekst bufor;
    std::cin.rdbuf(&bufor);
    Wynik w = {};
    for (std::uint64_t i = od; i < do_; i += krok) {
        const auto b = static_cast<std::uint32_t>(i);
        if (((b >> 23U) & 0xFFU) == 0xFFU) {
            continue; // infinity or NaN
        }
        const float x = zBitow(b);
        bool dobrze[4] = {};
        std::size_t n[4] = {};
        char teksty[4][256];

        const auto r = std::to_chars(teksty[0], teksty[0] + 255, x);
        n[0] = static_cast<std::size_t>(r.ptr - teksty[0]);
        n[1] = static_cast<std::size_t>(std::snprintf(
            teksty[1], sizeof teksty[1], "%.9g", static_cast<double>(x)));

        // The neighbour away from zero, and the midpoint, exact in double.
        const bool najwieksza = (b & 0x7FFFFFFFU) == 0x7F7FFFFFU;
        const std::uint32_t sasiad = b + 1;
        const double dalej =
            najwieksza ? std::copysign(0x1p128, static_cast<double>(x))
                       : static_cast<double>(zBitow(sasiad));
        const double srodek = (static_cast<double>(x) + dalej) / 2;
        n[2] = static_cast<std::size_t>(
            std::snprintf(teksty[2], sizeof teksty[2], "%.120e", srodek));
        // The same digits, a 1 after the 121st, and the same exponent.
        const char* e = std::strchr(teksty[2], 'e');
        const auto cyfry = static_cast<std::size_t>(e - teksty[2]);
        std::memcpy(teksty[3], teksty[2], cyfry);
        teksty[3][cyfry] = '1';
        std::memcpy(teksty[3] + cyfry + 1, e, n[2] - cyfry + 1); // with its NUL
        n[3] = n[2] + 1;

        const bool parzysty = (b & 1U) == 0;
        dobrze[0] = zgodne(bufor, teksty[0], n[0], b, false);
        dobrze[1] = zgodne(bufor, teksty[1], n[1], b, false);
        dobrze[2] = parzysty
                        ? zgodne(bufor, teksty[2], n[2], b, false)
                        : zgodne(bufor, teksty[2], n[2], sasiad, najwieksza);
        dobrze[3] = zgodne(bufor, teksty[3], n[3], sasiad, najwieksza);
        for (int f = 0; f < 4; f++) {
            w.czytane[f]++;
            if (!dobrze[f]) {
                if (w.zle[f] < 5) {
                    zapiszZly(f, b, teksty[f]);
                }
                w.zle[f]++;
            }
        }
    }
    return w;
}

// Counts the bytes that the workers write on the pipe until the last of
// them closes it: on a terminal a line of progress, rewritten at most
// every second, and a line when all are done.
void pokazPostep(int rura, std::uint64_t kawalki, unsigned procesy)
{
    const bool terminal = isatty(2) != 0;
    const auto start = std::chrono::steady_clock::now();
    auto ostatnio = start;
    std::uint64_t gotowe = 0;
    char bajty[256];
    ssize_t n = 0;
    while ((n = read(rura, bajty, sizeof bajty)) > 0) {
        gotowe += static_cast<std::uint64_t>(n);
        const auto teraz = std::chrono::steady_clock::now();
        if (terminal && teraz - ostatnio >= std::chrono::seconds(1)) {
            std::fprintf(stderr,
                         "\r%.0f%% of the bit patterns on %u processes\033[K",
                         100.0 * static_cast<double>(gotowe) /
                             static_cast<double>(kawalki),
                         procesy);
            ostatnio = teraz;
        }
    }
    close(rura);
    const std::chrono::duration<double> czas =
        std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%sall bit patterns read back in %.0f s\n",
                 terminal ? "\r\033[K" : "", czas.count());
}

} // namespace

int main(int argc, char* argv[])
{
    const std::uint64_t krok =
        argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const unsigned procesy =
        argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                 : rdzenie();
    if (krok == 0 || procesy == 0 || procesy > 256) {
        std::fprintf(stderr, "usage: readback [STRIDE [WORKERS]]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t wszystkie = std::uint64_t{1} << 32U;
    // Each worker takes a run of patterns in turn, so that the slow
    // (long) midpoints of large floats are spread over all of them.
    const std::uint64_t kawalek = krok * 65536;
    int rury[256][2];
    // Each worker writes a byte here for each run of patterns it is done
    // with, which the progress counts.
    int postep[2];
    if (pipe(postep) != 0) {
        return 1;
    }
    for (unsigned p = 0; p < procesy; p++) {
        if (pipe(rury[p]) != 0) {
            return 1;
        }
        if (fork() == 0) {
            close(postep[0]);
            Wynik razem = {};
            for (std::uint64_t od = p * kawalek; od < wszystkie;
                 od += procesy * kawalek) {
                const Wynik w =
                    sprawdz(od, std::min(od + kawalek, wszystkie), krok);
                for (int f = 0; f < 4; f++) {
                    razem.czytane[f] += w.czytane[f];
                    razem.zle[f] += w.zle[f];
                }
                const char kawalekGotowy = 1;
                if (write(postep[1], &kawalekGotowy, 1) != 1) {
                    _exit(1);
                }
            }
            const ssize_t zapisane = write(rury[p][1], &razem, sizeof razem);
            _exit(zapisane == static_cast<ssize_t>(sizeof razem) ? 0 : 1);
        }
        close(rury[p][1]);
    }
    close(postep[1]);
    pokazPostep(postep[0], (wszystkie + kawalek - 1) / kawalek, procesy);
    Wynik razem = {};
    bool zawiodl = false;
    for (unsigned p = 0; p < procesy; p++) {
        Wynik w = {};
        zawiodl = zawiodl || read(rury[p][0], &w, sizeof w) != sizeof w;
        for (int f = 0; f < 4; f++) {
            razem.czytane[f] += w.czytane[f];
            razem.zle[f] += w.zle[f];
        }
    }
    int status = 0;
    while (wait(&status) > 0) {
        zawiodl = zawiodl || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    const double sekundy =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
    std::uint64_t zleRazem = 0;
    for (int f = 0; f < 4; f++) {
        std::printf("%-22s %" PRIu64 " floats read, %" PRIu64 " wrong\n",
                    formy[f], razem.czytane[f], razem.zle[f]);
        zleRazem += razem.zle[f];
    }
    std::printf("every %" PRIu64 ". bit pattern, %u processes, %.0f s\n", krok,
                procesy, sekundy);
    return zawiodl ? 1 : zleRazem == 0 ? 0 : 1;
}
