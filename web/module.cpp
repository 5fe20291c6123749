// The page's module: the program, main.cpp, whole, with what the page in
// the browser (web/) asks of it beside the program's own run.  The page
// runs main on the answers, as a script pipes them, and shows its line.
// To draw around it, it asks this file's exports for:
// - what the program read;
// - the rule's points, and f at them;
// - f along the curve;
// - for the figure of the error, the program's result for every number
//   of steps, with two rules of the page's own beside it.
// So web/ holds no copy of the limit, of f or of the rule.  The program
// built for WASI alone, which a release holds, is main.cpp without this
// file.
//
// The exports write into the tables below and say where each lies, and
// what they read is given by name, an export a number: the page reads
// no layout of a struct.

// main is renamed, as verify/ and fuzz/ rename it, so that the export
// simpson_uruchom runs it.  The module is a reactor
// (-mexec-model=reactor): the page calls its _initialize once, before any
// export, and an instance then serves as many calls as the page makes of
// it.  In a command module, whose _start runs main, wasm-ld would run the
// C++ library's constructors before each other export, and its
// destructors after; the next call of the same instance would then fail.
#define main simpson_main
#include "../main.cpp"
#undef main

#include <cstdint>
#include <cstdlib>
#include <iterator>

#define SIMPSON_EKSPORT(nazwa) extern "C" __attribute__((export_name(nazwa)))

namespace {

/*** Reading for the page ***/

// The page must draw for the numbers that the program read, which are not
// always those of its fields: "2-3" in the first is read as two answers,
// 2 and -3, and "1e2" steps as 1.  And after a refusal, it marks the field
// whose answer was refused.  So simpson_odczyt asks the three questions
// as main does, on a fresh instance's standard input, and keeps what they
// read:
// - the numbers;
// - after each answer, how many bytes of standard input were taken,
//   white space before it included;
// - which answer was refused, where one was.

float odczytanePp = 0.0F;
float odczytaneKp = 0.0F;
int odczytaneKroki = 0;
// The answers that main asks for, the interval's ends and the steps.
constexpr int odpowiedzi = 3;
std::int32_t wziete[odpowiedzi] = {};
// 0, 1 or 2 for the answer that main refuses (the steps for too many of
// them), -1 where it refuses none.
int odrzucone = -1;

// Standard input's stream buffer, passed through one character at a time
// (no buffer of its own) and counted, so that the count is the number of
// characters the reader took.  The reader takes only a character it has
// looked at, never the end of input.
class Liczacy : public std::streambuf {
  public:
    explicit Liczacy(std::streambuf* zrodlo) : zrodlo_(zrodlo) {}
    std::int32_t wziete() const { return wziete_; }

  protected:
    int_type underflow() override { return zrodlo_->sgetc(); }
    int_type uflow() override
    {
        ++wziete_;
        return zrodlo_->sbumpc();
    }

  private:
    std::streambuf* zrodlo_;
    std::int32_t wziete_ = 0;
};

// Asks the three questions, noting after each answer the bytes taken so
// far; returns the answer that main refuses, or -1.
int odczytaj(const Liczacy& liczacy)
{
    if (!zapytajOPoczatek(odczytanePp)) {
        return 0;
    }
    wziete[0] = liczacy.wziete();
    if (!zapytajOKoniec(odczytaneKp)) {
        return 1;
    }
    wziete[1] = liczacy.wziete();
    if (!zapytajOKroki(odczytaneKroki)) {
        return 2;
    }
    wziete[2] = liczacy.wziete();
    // After all three, main refuses more steps than its tables hold.
    return odczytaneKroki > najwiecejKrokow ? 2 : -1;
}

/*** What the page draws ***/

// f at the points that the page writes here, for the curve it draws.
float probki[4096];

// The rule's points for one run, as the quadrature takes them: each node
// as main makes it and between each two the midpoint, x[0], m1, x[1], ...,
// x[n]; f at each; and the step.
float punktyX[2 * N - 1];
float punktyF[2 * N - 1];
float krokPunktow = 0.0F;
// A run at the limit fills both tables: a table one too short would be
// written past its end, into what the module lays out after it.
constexpr auto punktowNaGranicy =
    static_cast<std::size_t>(2 * najwiecejKrokow + 1);
static_assert(std::size(punktyX) == punktowNaGranicy &&
                  std::size(punktyF) == punktowNaGranicy,
              "the rule's points at the limit fill punktyX and punktyF");

// For each number of steps n, at index n: the result that the program
// computes for the ends (wyniki); the page's trapezoid rule in float on the
// same 2n + 1 points, at the same kind of rounding points (trapezy), and on
// the nodes alone (trapezyWezlow); Simpson's and that trapezoid rule in
// double on the exact nodes pp + k (kp - pp) / 2n (simpsonyDokladne,
// trapezyDokladne), the rules' own errors; and a bound of those two's
// rounding (granice).
float wyniki[N];
float trapezy[N];
float trapezyWezlow[N];
double simpsonyDokladne[N];
double trapezyDokladne[N];
double granice[N];

// The trapezoid rule over ile values fx of f, h apart, each taken co-th:
// each sub-interval's area (fa + fb) / 2 * h formed in double and rounded
// once to float, and the areas summed in float, as simpson rounds its own.
// Not the program's rule: the page's, to set beside it.
float wzorTrapezow(const float* fx, int ile, int co, float h)
{
    const double dwa = static_cast<double>(2.0F);
    float pole = 0.0F;
    for (int i = co; i < ile; i += co) {
        const float t = static_cast<float>(
            (static_cast<double>(fx[i - co]) + static_cast<double>(fx[i])) /
            dwa * static_cast<double>(h));
        pole = static_cast<float>(static_cast<double>(pole) +
                                  static_cast<double>(t));
    }
    return pole;
}

// A sum of doubles with what each addition lost kept apart and added at
// the end (Neumaier's), so that it is off by about one rounding of the
// sum, not by one for each term.
struct Suma {
    double suma = 0.0;
    double reszta = 0.0;
    void dodaj(double v)
    {
        const double t = suma + v;
        reszta +=
            std::fabs(suma) >= std::fabs(v) ? (suma - t) + v : (v - t) + suma;
        suma = t;
    }
    double wartosc() const { return suma + reszta; }
};

// Simpson's rule and the trapezoid rule for n steps from pp to kp on the
// exact nodes, in double: f at pp + k h, h = (kp - pp) / 2n, k = 0 to 2n,
// with the program's formula and its term (czlonF).  Each point is off
// from its exact place by less than 2^-52 (|x| + |pp|), and f by less
// than 2 of that (|f'| < 2) and three roundings of values up to 2.5: the
// bound sums that over the weights, and one rounding of the result.
void regulyDokladne(float pp, float kp, int n)
{
    const double a = static_cast<double>(pp);
    const double h = (static_cast<double>(kp) - a) / (2.0 * n);
    Suma s;
    Suma t;
    double wagi = 0.0;
    for (int k = 0; k <= 2 * n; k++) {
        const double x = a + k * h;
        const double fx = wartoscF(x, czlonF(x));
        const bool koniec = k == 0 || k == 2 * n;
        const double w = koniec ? 1.0 : k % 2 == 1 ? 4.0 : 2.0;
        s.dodaj(w * fx);
        t.dodaj(koniec ? fx / 2.0 : fx);
        wagi += w * (2.0 * (std::fabs(x) + std::fabs(a)) + 8.0 + std::fabs(fx));
    }
    simpsonyDokladne[n] = s.wartosc() * h / 3.0;
    trapezyDokladne[n] = t.wartosc() * h;
    granice[n] = std::ldexp(std::fabs(h) / 3.0 * wagi, -52) +
                 std::ldexp(std::fabs(simpsonyDokladne[n]), -51);
}

// Fills punktyX, punktyF and krokPunktow for n steps from pp to kp, and
// returns how many points there are: 2n + 1, the node pp alone for no
// step, none for fewer.
int punktyReguly(float pp, float kp, int n)
{
    float x[N];
    krokPunktow = wezly(pp, kp, n, x);
    const int ile = n >= 1 ? 2 * n + 1 : n == 0 ? 1 : 0;
    for (int k = 0; k < ile; k++) {
        punktyX[k] = k % 2 == 0 ? x[k / 2] : srodek(x[k / 2], x[k / 2 + 1]);
        punktyF[k] = f(punktyX[k]);
    }
    return ile;
}

} // namespace

/*** The exports ***/

// Runs the program, main, on this instance's standard input, as _start
// runs it: its status goes to exit, which flushes its streams and ends
// the instance.
SIMPSON_EKSPORT("simpson_uruchom") void simpsonUruchom()
{
    char nazwa[] = "simpson";
    char* argv[] = {nazwa, nullptr};
    std::exit(simpson_main(1, argv));
}

// Asks the three questions as main does, on this instance's standard
// input, and keeps what they read and which answer main refuses (see
// "Reading for the page").
SIMPSON_EKSPORT("simpson_odczyt") void simpsonOdczyt()
{
    Liczacy liczacy(std::cin.rdbuf());
    std::streambuf* const wlasny = std::cin.rdbuf(&liczacy);
    odrzucone = odczytaj(liczacy);
    std::cin.rdbuf(wlasny);
}

// What simpson_odczyt read: the start, the end, the number of steps; how
// many bytes of standard input were taken after answer k; the answer that
// main refuses, or -1.
SIMPSON_EKSPORT("simpson_odczytany_poczatek") float simpsonOdczytanyPoczatek()
{
    return odczytanePp;
}
SIMPSON_EKSPORT("simpson_odczytany_koniec") float simpsonOdczytanyKoniec()
{
    return odczytaneKp;
}
SIMPSON_EKSPORT("simpson_odczytane_kroki") int simpsonOdczytaneKroki()
{
    return odczytaneKroki;
}
SIMPSON_EKSPORT("simpson_wziete") std::int32_t simpsonWziete(int k)
{
    return k >= 0 && k < odpowiedzi ? wziete[k] : 0;
}
SIMPSON_EKSPORT("simpson_odrzucone") int simpsonOdrzucone()
{
    return odrzucone;
}

// The step limit, and the tables of the exports below, each by where it
// lies in the module's memory and, for the samples of f, how many floats
// one call of simpson_f takes.
SIMPSON_EKSPORT("simpson_najwiecej_krokow") int simpsonNajwiecejKrokow()
{
    return najwiecejKrokow;
}
SIMPSON_EKSPORT("simpson_ile_probek") int simpsonIleProbek()
{
    return static_cast<int>(std::size(probki));
}
SIMPSON_EKSPORT("simpson_probki") float* simpsonProbki() { return probki; }
SIMPSON_EKSPORT("simpson_punkty_x") float* simpsonPunktyX() { return punktyX; }
SIMPSON_EKSPORT("simpson_punkty_f") float* simpsonPunktyF() { return punktyF; }
SIMPSON_EKSPORT("simpson_krok_punktow") float simpsonKrokPunktow()
{
    return krokPunktow;
}
SIMPSON_EKSPORT("simpson_wyniki") float* simpsonWyniki() { return wyniki; }
SIMPSON_EKSPORT("simpson_trapezy") float* simpsonTrapezy() { return trapezy; }
SIMPSON_EKSPORT("simpson_trapezy_wezlow") float* simpsonTrapezyWezlow()
{
    return trapezyWezlow;
}
SIMPSON_EKSPORT("simpson_simpsony_dokladne") double* simpsonSimpsonyDokladne()
{
    return simpsonyDokladne;
}
SIMPSON_EKSPORT("simpson_trapezy_dokladne") double* simpsonTrapezyDokladne()
{
    return trapezyDokladne;
}
SIMPSON_EKSPORT("simpson_granice") double* simpsonGranice() { return granice; }

// Replaces each of the first ile floats of probki (at most its size),
// which the page has written, by f at it.
SIMPSON_EKSPORT("simpson_f") void simpsonF(int ile)
{
    const int najwiecej = static_cast<int>(std::size(probki));
    for (int i = 0; i < ile && i < najwiecej; i++) {
        probki[i] = f(probki[i]);
    }
}

// The rule's points for n steps from pp to kp (n at most the limit), and
// f at each: see punktyReguly.  Returns how many there are.
SIMPSON_EKSPORT("simpson_punkty") int simpsonPunkty(float pp, float kp, int n)
{
    return n <= najwiecejKrokow ? punktyReguly(pp, kp, n) : 0;
}

// The tables of the figure of the error for pp and kp, for each number of
// steps from od to doN (1 <= od, doN <= the limit): the program's result,
// by simpson's own arithmetic (poleKroku, dodajPole) on the rule's points,
// and the page's rules beside it.
SIMPSON_EKSPORT("simpson_przebieg")
void simpsonPrzebieg(float pp, float kp, int od, int doN)
{
    for (int n = std::max(od, 1); n <= std::min(doN, najwiecejKrokow); n++) {
        const int ile = punktyReguly(pp, kp, n);
        const float krok = krokPunktow;
        // The program's result as simpson sums it, from f at the same
        // points, which simpson would evaluate again: its nodes and
        // midpoints are punktyReguly's, each f the same float.
        float pole = 0.0F;
        for (int i = 1; i <= n; i++) {
            pole = dodajPole(pole,
                             poleKroku(punktyF[2 * i - 2], punktyF[2 * i - 1],
                                       punktyF[2 * i], krok));
        }
        wyniki[n] = pole;
        trapezy[n] =
            wzorTrapezow(punktyF, ile, 1,
                         static_cast<float>(static_cast<double>(krok) /
                                            static_cast<double>(2.0F)));
        trapezyWezlow[n] = wzorTrapezow(punktyF, ile, 2, krok);
        regulyDokladne(pp, kp, n);
    }
}
