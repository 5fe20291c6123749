// Counts where f computed with the program's own reduction of the sine
// (the one the Windows build uses) differs from f computed with the
// library's sine of x itself: over every float with pi < |x| <= 2^24, and
// over every STRIDE-th float above, both signs, on the cores that it may
// use (cores.h).  Built and run by verify/sine, with glibc's sine as the
// reference.
//
// It hashes the floats that f gives with each sine, so that the same tool
// built for Windows and run under wine shows, by the hash alone, that the
// Windows build's f is glibc's f there too.
//
// It also hashes f with the library's sine over every float up to pi,
// where the program takes that sine on every platform, so that the two
// builds' hashes show that mingw-w64's sine gives glibc's f there.
//
// For the tests, it also tries looser reductions (the angle's head without
// its tail, or one unit in its last place off), counts where each flips f,
// and prints answers, intervals of a few units in the last place around
// those floats in up to N - 1 steps (the step limit), for which the
// program's printed result changes with them.  And it counts the floats
// where f with its sum in the other order is not f (none).

// SIMPSON_MAIN_CPP names another main.cpp, such as a variant of it that
// scripts/mutate makes.
#ifndef SIMPSON_MAIN_CPP
#define SIMPSON_MAIN_CPP "../main.cpp"
#endif
#define main simpson_main
#include SIMPSON_MAIN_CPP
#undef main

#include "cores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdlib>
#include <numeric>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

float zBitow(std::uint32_t b)
{
    float x = 0.0F;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

std::uint32_t bityFloat(float x)
{
    std::uint32_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// f's third term from the reduced angle changed by zmiana.
template <typename Zmiana> double sinusZmieniony(float x, Zmiana zmiana)
{
    const Redukcja r = zredukuj(x);
    return czlonRedukcji({r.cwiartka, zmiana(r.kat)});
}

// The looser reductions.
double bezOgona(float x)
{
    const auto zmiana = [](Podwojna k) -> Podwojna { return {k.glowa, 0.0}; };
    return sinusZmieniony(x, zmiana);
}
double glowaWyzej(float x)
{
    return sinusZmieniony(x, [](Podwojna k) -> Podwojna {
        return {std::nextafter(k.glowa, 10.0), k.ogon};
    });
}
double glowaNizej(float x)
{
    return sinusZmieniony(x, [](Podwojna k) -> Podwojna {
        return {std::nextafter(k.glowa, -10.0), k.ogon};
    });
}

struct Luzniejsza {
    const char* nazwa;
    double (*sinusX)(float);
};
const Luzniejsza luzniejsze[] = {
    {"the head of the angle without its tail", bezOgona},
    {"the head one unit in the last place up", glowaWyzej},
    {"the head one unit in the last place down", glowaNizej},
};
constexpr std::size_t ileLuzniejszych = std::size(luzniejsze);

// Only the repair against the library, without the looser reductions.
bool tylkoNaprawa = false;

// What one set of floats gave.
struct Wynik {
    std::uint64_t liczba = 0;
    std::uint64_t roznice = 0;
    std::uint64_t rozniceLuzniejszych[ileLuzniejszych] = {};
    // Order-free hashes of (x, f(x)) with each sine.
    std::uint64_t skrotNaprawy = 0;
    std::uint64_t skrotBiblioteki = 0;
    // The smallest distance to a quarter turn, in turns.
    double najblizej = 1.0;
    std::vector<float> przyklady;
    std::vector<float> przykladyLuzniejszych[ileLuzniejszych];
};

std::uint64_t skrot(float x, float fx)
{
    std::uint64_t h = (std::uint64_t{bityFloat(x)} << 32U) | bityFloat(fx);
    // splitmix64's finaliser: a sum of these is a fair hash of a set.
    h ^= h >> 30U;
    h *= 0xBF58476D1CE4E5B9U;
    h ^= h >> 27U;
    h *= 0x94D049BB133111EBU;
    h ^= h >> 31U;
    return h;
}

void dopisz(std::vector<float>& przyklady, float x)
{
    if (przyklady.size() < 20) {
        przyklady.push_back(x);
    }
}

// One float, both ways, into w.
void sprawdz(float x, Wynik& w)
{
    const float naprawa = fZCzlonem(x, naprawionySinus(x));
    const float biblioteka = fZCzlonem(x, czlonF(static_cast<double>(x)));
    w.liczba++;
    w.skrotNaprawy += skrot(x, naprawa);
    w.skrotBiblioteki += skrot(x, biblioteka);
    if (bityFloat(naprawa) != bityFloat(biblioteka)) {
        w.roznice++;
        dopisz(w.przyklady, x);
    }
    for (std::size_t j = 0; j < ileLuzniejszych && !tylkoNaprawa; j++) {
        if (bityFloat(fZCzlonem(x, luzniejsze[j].sinusX(x))) !=
            bityFloat(biblioteka)) {
            w.rozniceLuzniejszych[j]++;
            dopisz(w.przykladyLuzniejszych[j], x);
        }
    }
    w.najblizej =
        std::min(w.najblizej, std::fabs(zredukuj(x).kat.glowa) / dwaPi.glowa);
}

// What naRdzeniach counts over, named in its progress on standard error.
const char* etap = "";

// licz(i, czesc) for i from 0 below ile, on every core that the process
// may use, each core with a part of its own; returns the parts.  Tells
// how far it is on standard error: on a terminal a line rewritten every
// second, elsewhere a line when it is done.
template <typename Czesc, typename Licz>
std::vector<Czesc> naRdzeniach(std::uint64_t ile, Licz licz)
{
    const unsigned watki = rdzenie();
    const auto start = std::chrono::steady_clock::now();
    std::vector<Czesc> czesci(watki);
    std::atomic<std::uint64_t> zrobione{0};
    std::atomic<unsigned> skonczone{0};
    std::vector<std::thread> robotnicy;
    robotnicy.reserve(watki);
    for (unsigned t = 0; t < watki; t++) {
        robotnicy.emplace_back([&, t] {
            std::uint64_t moje = 0;
            for (std::uint64_t i = t; i < ile; i += watki) {
                licz(i, czesci[t]);
                if (++moje % 65536 == 0) {
                    zrobione += 65536;
                }
            }
            skonczone++;
        });
    }
    const bool terminal = isatty(2) != 0;
    while (terminal && skonczone < watki) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::fprintf(stderr, "\r%s: %.0f%% on %u cores\033[K", etap,
                     100.0 * static_cast<double>(zrobione) /
                         static_cast<double>(ile),
                     watki);
    }
    for (std::thread& r : robotnicy) {
        r.join();
    }
    const std::chrono::duration<double> czas =
        std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%s%s: done in %.0f s on %u cores\n",
                 terminal ? "\r\033[K" : "", etap, czas.count(), watki);
    return czesci;
}

// The sum of licz(b) for the bit patterns b from 0 below ile, on every
// core.
template <typename Licz>
std::uint64_t sumaNaRdzeniach(std::uint64_t ile, Licz licz)
{
    const std::vector<std::uint64_t> czesci = naRdzeniach<std::uint64_t>(
        ile, [&](std::uint64_t b, std::uint64_t& czesc) {
            czesc += licz(static_cast<std::uint32_t>(b));
        });
    return std::accumulate(czesci.begin(), czesci.end(), std::uint64_t{0});
}

// The bit patterns od, od + krok, ... below doo, of positive floats, each
// with both signs, on every core.
Wynik przejdz(std::uint32_t od, std::uint32_t doo, std::uint32_t krok)
{
    const std::uint64_t ile = (std::uint64_t{doo} - od + krok - 1) / krok;
    const std::vector<Wynik> czesci =
        naRdzeniach<Wynik>(ile, [&](std::uint64_t i, Wynik& w) {
            const auto b = static_cast<std::uint32_t>(od + i * krok);
            sprawdz(zBitow(b), w);
            sprawdz(zBitow(b | 0x80000000U), w);
        });
    Wynik razem;
    for (const Wynik& w : czesci) {
        razem.liczba += w.liczba;
        razem.roznice += w.roznice;
        razem.skrotNaprawy += w.skrotNaprawy;
        razem.skrotBiblioteki += w.skrotBiblioteki;
        razem.najblizej = std::min(razem.najblizej, w.najblizej);
        for (const float x : w.przyklady) {
            dopisz(razem.przyklady, x);
        }
        for (std::size_t j = 0; j < ileLuzniejszych; j++) {
            razem.rozniceLuzniejszych[j] += w.rozniceLuzniejszych[j];
            for (const float x : w.przykladyLuzniejszych[j]) {
                dopisz(razem.przykladyLuzniejszych[j], x);
            }
        }
    }
    return razem;
}

std::string napis(float wynik)
{
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%g", static_cast<double>(wynik));
    return tekst;
}

// The program's printed result for the answers pp, kp, n, with the sine
// given: the arithmetic of simpson in main.cpp, which szukajOdpowiedzi
// checks against simpson itself with glibc's sine.
template <typename Sinus>
std::string wydruk(float pp, float kp, int n, Sinus sinusX)
{
    const auto fx = [&](float x) { return fZCzlonem(x, sinusX(x)); };
    float x[N];
    const float krok = wezly(pp, kp, n, x);
    float pole = 0.0F;
    for (int i = 1; i <= n; i++) {
        const float a = x[i - 1];
        const float b = x[i];
        const float m = srodek(a, b);
        const float s = static_cast<float>(static_cast<double>(fx(a)) +
                                           4.0 * static_cast<double>(fx(m)));
        const float calkap = static_cast<float>(
            (static_cast<double>(s) + static_cast<double>(fx(b))) / 6.0 *
            static_cast<double>(krok));
        pole = static_cast<float>(static_cast<double>(pole) +
                                  static_cast<double>(calkap));
    }
    return napis(pole);
}

// The program's printed result for the answers pp, kp, n, by simpson.
std::string wydrukProgramu(float pp, float kp, int n)
{
    float x[N];
    const float krok = wezly(pp, kp, n, x);
    return napis(simpson(x, krok, n));
}

// Answers whose printed result the changed sine sinusX changes, where f
// differs at x: an interval from x, or its neighbours, to a neighbour at
// most 4 units in the last place away, in 1 to N - 1 steps.  So short an
// interval puts every node and midpoint at x or a neighbour, so that the
// result holds f at those floats alone, added up as often as there are
// steps, until its sixth digit shows the change.  At most two answers.
void szukajOdpowiedzi(float x, double (*sinusX)(float))
{
    // Built for Windows, the library's sine is mingw-w64's and the
    // program's f is the repaired one: there is no glibc to compare with.
    if (naprawiacSinus) {
        return;
    }
    const auto glibc = [](float v) { return czlonF(static_cast<double>(v)); };
    const auto obok = [x](int k) {
        return zBitow(static_cast<std::uint32_t>(
            static_cast<std::int64_t>(bityFloat(x)) + k));
    };
    int znalezione = 0;
    for (int k = 1; k <= 4 && znalezione < 2; k++) {
        const float konce[3][2] = {
            {x, obok(k)}, {obok(-k), x}, {obok(-k), obok(k)}};
        for (const auto& koniec : konce) {
            for (int n = 1; n < N && znalezione < 2; n++) {
                const float pp = koniec[0];
                const float kp = koniec[1];
                const std::string wzor = wydruk(pp, kp, n, glibc);
                // The tool's copy of the arithmetic must be the program's.
                if (wydrukProgramu(pp, kp, n) != wzor) {
                    std::printf(
                        "    (the tool's copy of the program is off)\n");
                    return;
                }
                const std::string inny = wydruk(pp, kp, n, sinusX);
                if (inny != wzor) {
                    std::printf("    {\"%.9g\\n%.9g\\n%d\\n\", \"%s\"}, "
                                "// %s with it\n",
                                static_cast<double>(pp),
                                static_cast<double>(kp), n, wzor.c_str(),
                                inny.c_str());
                    znalezione++;
                }
            }
        }
    }
}

// The order-free hash of (x, f(x)) with the library's sine, over every
// float with |x| <= pi, where the program takes the library's sine on
// every platform.
std::uint64_t skrotDoPi(std::uint32_t krok)
{
    const std::uint32_t pi = bityFloat(3.14159274F) - 1; // the float below pi
    return sumaNaRdzeniach(
        std::uint64_t{pi} / krok + 1, [krok](std::uint32_t i) {
            const std::uint32_t b = i * krok;
            std::uint64_t h = 0;
            for (const std::uint32_t znak : {0U, 0x80000000U}) {
                const float x = zBitow(b | znak);
                h += skrot(x, fZCzlonem(x, czlonF(static_cast<double>(x))));
            }
            return h;
        });
}

// The finite floats where f with its sum in the other order, the sine
// added to the exponential first and the constant last, is not f: for the
// list of variants that scripts/mutate needs no test for.  Every float,
// with the library's sine.
std::uint64_t innyPorzadek()
{
    return sumaNaRdzeniach(
        std::uint64_t{1} << 32U, [](std::uint32_t b) -> std::uint64_t {
            const float x = zBitow(b);
            if (!std::isfinite(x)) {
                return 0;
            }
            const double xd = static_cast<double>(x);
            const double s = czlonF(xd);
            const float inny =
                static_cast<float>((wykladnikF(xd) + s) + stalaF);
            return bityFloat(inny) != bityFloat(fZCzlonem(x, s)) ? 1 : 0;
        });
}

void wypisz(const char* nazwa, const Wynik& w)
{
    // Built for Windows, the library's sine is mingw-w64's, the one that
    // the repair replaces for being off: there f differs from it by
    // design, and only the hash of the repair's f, which verify/sine
    // compares with glibc's, tells.
    if (naprawiacSinus) {
        std::printf("%s: %" PRIu64 " floats; f with mingw-w64's sine, which "
                    "the repair replaces, is off at %" PRIu64 "\n",
                    nazwa, w.liczba, w.roznice);
    } else {
        std::printf("%s: %" PRIu64 " floats, f differs at %" PRIu64 "\n", nazwa,
                    w.liczba, w.roznice);
        for (const float x : w.przyklady) {
            const double xd = static_cast<double>(x);
            std::printf("  x = %.9g: repair %.9g, library %.9g\n", xd,
                        static_cast<double>(fZCzlonem(x, naprawionySinus(x))),
                        static_cast<double>(fZCzlonem(x, czlonF(xd))));
            szukajOdpowiedzi(x, naprawionySinus);
        }
    }
    std::printf("  hash of f with the repair:         %016" PRIx64 "\n",
                w.skrotNaprawy);
    std::printf("  hash of f with the library's sine: %016" PRIx64 "\n",
                w.skrotBiblioteki);
    std::printf("  nearest quarter turn: %.3g of a turn (2^%.1f)\n",
                w.najblizej, std::log2(w.najblizej));
    for (std::size_t j = 0; j < ileLuzniejszych && !tylkoNaprawa; j++) {
        std::printf("  for the tests, with %s instead: f differs at %" PRIu64
                    "\n",
                    luzniejsze[j].nazwa, w.rozniceLuzniejszych[j]);
        for (const float x : w.przykladyLuzniejszych[j]) {
            std::printf("    x = %.9g\n", static_cast<double>(x));
            szukajOdpowiedzi(x, luzniejsze[j].sinusX);
        }
    }
}

} // namespace

// usage: sine [STRIDE [repair | sample]]: STRIDE (default 41) spaces the
// sample above 2^24, and 1 takes every float; "repair" leaves the looser
// reductions out; "sample" also spaces every other range by STRIDE and
// leaves out the looser reductions and the other order of the sum, for
// the test that runs it on a small sample.  Exit status 0 when f agrees
// everywhere.
int main(int argc, char* argv[])
{
    const long krok = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 41;
    const bool probka = argc > 2 && std::strcmp(argv[2], "sample") == 0;
    tylkoNaprawa = probka || (argc > 2 && std::strcmp(argv[2], "repair") == 0);
    if (krok < 1 || krok > 1000000 || argc > 3 || (argc > 2 && !tylkoNaprawa)) {
        std::fprintf(stderr, "usage: sine [STRIDE [repair | sample]]\n");
        return 2;
    }
    // Every float below 2^24, or in a sample every STRIDE-th.
    const auto krokNizej = static_cast<std::uint32_t>(probka ? krok : 1);
    const std::uint32_t zaPi = bityFloat(3.14159274F); // the float above pi
    const std::uint32_t dwaDo24 = bityFloat(16777216.0F);
    const std::uint32_t nieskonczonosc = 0x7F800000U;
    etap = "pi < |x| <= 2^24";
    const Wynik doDwaDo24 = przejdz(zaPi, dwaDo24 + 1, krokNizej);
    wypisz("every float with pi < |x| <= 2^24", doDwaDo24);
    etap = "|x| > 2^24";
    const Wynik powyzej =
        przejdz(dwaDo24 + 1, nieskonczonosc, static_cast<std::uint32_t>(krok));
    std::printf("\n");
    wypisz("every STRIDE-th float with |x| > 2^24", powyzej);
    etap = "|x| <= pi";
    std::printf("\nevery float with |x| <= pi, where f takes the library's "
                "sine:\n  hash of f up to pi: %016" PRIx64 "\n",
                skrotDoPi(krokNizej));
    if (!tylkoNaprawa) {
        etap = "every finite float, the sum in the other order";
        std::printf("\nevery finite float: f with its sum in the other order "
                    "differs at %" PRIu64 "\n",
                    innyPorzadek());
    }
    // Built for Windows, it cannot judge: verify/sine compares its hashes.
    return naprawiacSinus || doDwaDo24.roznice + powyzej.roznice == 0 ? 0 : 1;
}
