// simpson: integrates f(x) = e^(-x^2) + 0.5 + sin x over an interval read
// from standard input, by the composite Simpson rule in single precision.
//
// The printed digits depend on exactly where a double is rounded to float.
// Every such rounding point is an explicit static_cast<float> of a double
// expression and every widening an explicit static_cast<double>, so neither
// the compiler nor its optimisation level can move them.  The build keeps
// IEEE semantics and -ffp-contract=off, so no multiply-add is fused either.
//
// One test case shows the scheme at work: the answers 2.36, -4.21, 13 print
// -5.28498; carrying the same arithmetic wholly in float prints another
// last digit.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <type_traits>

// With excess precision, as on the x87 unit of 32-bit x86, g++ keeps the
// wider value through a cast to float, so the rounding points above would
// not be where the code puts them, and the digits would change with the
// optimisation level.
static_assert(FLT_EVAL_METHOD == 0,
              "floating point with excess precision changes the printed "
              "digits; on 32-bit x86 build with -msse2 -mfpmath=sse");

// Capacity of the node table and of the partial-area table: one run holds
// at most N - 1 steps.
const int N = 500;

/*** Sine ***/

// The libraries' sines agree for small arguments, but not for large ones:
// where glibc reduces the argument by 2 pi exactly, the sine of 64-bit
// Windows is already wrong in the 13th digit at 1e8 and in the first at
// 1e22.  So an argument beyond pi is first reduced here, exactly, and the
// library's sine then works on [-pi, pi], where every library is accurate.

// floor(2^256 / (2 pi)), most significant word first: the first 256 bits
// of 1/(2 pi) after the binary point.
const std::uint32_t odwrotnoscDwaPi[8] = {
    0x28BE60DB, 0x9391054A, 0x7F09D5F4, 0x7D4D3770,
    0x36D8A566, 0x4F10E410, 0x7F9458EA, 0xF7AEF158,
};

// The 32 bits of floor(2^256 / (2 pi)) from bit q up, bit 0 being the
// lowest; the bits above the table are 0.
std::uint64_t bityOdwrotnosci(int q)
{
    const auto slowo = [](int k) -> std::uint64_t {
        return k < 8 ? odwrotnoscDwaPi[7 - k] : 0U;
    };
    const int k = q / 32;
    const int przesuniecie = q % 32;
    std::uint64_t bity = slowo(k) >> przesuniecie;
    if (przesuniecie != 0) {
        bity |= slowo(k + 1) << (32 - przesuniecie);
    }
    return bity & 0xFFFFFFFFU;
}

// The angle in [-pi/2, pi/2] with the sine of x, for a finite x with
// |x| > pi.  Its error is a few units in the last place of a double.
//
// |x| = m * 2^w with m an integer below 2^24, read off the float's bits.
// The fraction of a turn, x / (2 pi) modulo 1, times 2^64, is
// m * floor(2^(w + 96) / (2 pi)) * 2^-32 modulo 2^64, short by less than
// 2^-8.  Whole turns drop out, so only the product modulo 2^96 matters:
// 96 bits of the table, and exact arithmetic in 64-bit integers.
double kat(float x)
{
    std::uint32_t bity = 0;
    std::memcpy(&bity, &x, sizeof bity);
    // |x| > pi: a normal number, with its implicit leading bit.
    const int wykladnik = static_cast<int>((bity >> 23U) & 0xFFU) - 150;
    const std::uint64_t m = (bity & 0x7FFFFFU) | 0x800000U;
    const int q = 256 - (wykladnik + 96);

    // The window of 96 bits is w2 * 2^64 + w1 * 2^32 + w0; of its product
    // with m, the bits from 32 to 95, with unsigned arithmetic wrapping
    // modulo 2^64.
    const std::uint64_t w0 = bityOdwrotnosci(q);
    const std::uint64_t w1 = bityOdwrotnosci(q + 32);
    const std::uint64_t w2 = bityOdwrotnosci(q + 64);
    const std::uint64_t obrot = ((m * w0) >> 32U) + m * w1 + ((m * w2) << 32U);

    // Fold the turn onto [-1/4, 1/4] of a turn with the same sine,
    // sin(2 pi t) = sin(2 pi (1/2 - t)), still exactly: |t| <= 2^62.
    const std::uint64_t cwierc = std::uint64_t{1} << 62U;
    const std::uint64_t pol = cwierc << 1U;
    std::uint64_t t = obrot;
    bool ujemny = false;
    if (obrot > cwierc && obrot <= pol) {
        t = pol - obrot;
    } else if (obrot > pol && obrot < pol + cwierc) {
        t = obrot - pol;
        ujemny = true;
    } else if (obrot >= pol + cwierc) {
        t = 0 - obrot; // 2^64 - obrot, modulo 2^64
        ujemny = true;
    }
    if ((bity >> 31U) != 0) {
        ujemny = !ujemny;
    }
    // t turns of 2^-64 each; the scaling by a power of 2 is exact.
    const double dwaPi = 6.283185307179586;
    const double katDodatni =
        static_cast<double>(static_cast<std::int64_t>(t)) * dwaPi * 0x1p-64;
    return ujemny ? -katDodatni : katDodatni;
}

// sin x for x in radians: the library's sine, of x itself up to pi and of
// its reduction beyond.  An infinite or NaN x gives NaN.
double sinus(float x)
{
    const double xd = static_cast<double>(x);
    if (!std::isfinite(x) || std::fabs(xd) <= 3.141592653589793) {
        return std::sin(xd);
    }
    return std::sin(kat(x));
}

/*** Integrand ***/

// f(x) = e^(-x^2) + 0.5 + sin x, x in radians.  Computed in double and
// rounded once to float.  Pure; an infinite or NaN x gives NaN.
float f(float x)
{
    const double xd = static_cast<double>(x);
    // xd * xd is exact: x carries a 24-bit significand.  The exponential
    // and the constant are added first, the sine last.
    const double t = std::exp(-(xd * xd)) + 0.5;
    const double e = t + sinus(x);
    const float fx = static_cast<float>(e);
    return fx;
}

/*** Quadrature ***/

// Composite Simpson rule over the nodes tab[0] ... tab[length]: Simpson's
// rule on each sub-interval, scaled by the nominal step kroczek (not by the
// distance of the nodes, which carries their rounding), and the partial
// areas summed in float in ascending order.  Returns 0 when length < 1,
// without reading tab.  Requires length <= N - 1.
float simpson(const float* tab, float kroczek, int length)
{
    // The weights are float constants, widened like every other operand.
    const double dwa = static_cast<double>(2.0F);
    const double cztery = static_cast<double>(4.0F);
    const double szesc = static_cast<double>(6.0F);

    float calkap[N];
    float pole = 0.0F;
    for (int i = 1; i <= length; i++) {
        const float a = tab[i - 1];
        const float b = tab[i];
        const float m = static_cast<float>(
            (static_cast<double>(a) + static_cast<double>(b)) / dwa);

        // An interior node is evaluated twice, as a right end and as the
        // next left end; the order of the calls is f(a), f(m), f(b).
        const float fa = f(a);
        const float fm = f(m);
        // The weighted sum of the first two values is rounded to float
        // before the third is added.
        const float s = static_cast<float>(static_cast<double>(fa) +
                                           cztery * static_cast<double>(fm));
        const float fb = f(b);

        calkap[i] = static_cast<float>(
            (static_cast<double>(s) + static_cast<double>(fb)) / szesc *
            static_cast<double>(kroczek));
        pole = static_cast<float>(static_cast<double>(pole) +
                                  static_cast<double>(calkap[i]));
    }
    return pole;
}

/*** Dialogue ***/

// Starts a refusal: ends the current line of standard output, so that at a
// terminal the message stands on a line of its own, and returns standard
// error with "Blad: " written.  The caller writes the rest of the one line.
std::ostream& odmowa()
{
    std::cout << std::endl;
    return std::cerr << "Blad: ";
}

// Reads one answer into liczba by the stream's formatted extraction.  On
// failure writes the refusal, naming the answer by nazwa, or by brak after
// "brak" (none given), and returns false.
//
// A failed extraction stores the largest value of the type, with its sign,
// for a number out of range, and 0 for anything that is not a number; the
// two refusals are told apart by that.  The stream sees a read error as
// the end of input; the error flag of stdin, whose buffer std::cin shares
// while it is synchronised with stdio, tells the two apart.
template <typename T>
bool wczytaj(T& liczba, const char* nazwa, const char* brak)
{
    if ((std::cin >> std::ws).eof()) {
        if (std::ferror(stdin) != 0) {
            odmowa() << "nie mozna czytac standardowego wejscia\n";
        } else {
            odmowa() << "brak " << brak << " (koniec danych wejsciowych)\n";
        }
        return false;
    }
    if (std::cin >> liczba) {
        return true;
    }
    if (std::ferror(stdin) != 0) {
        odmowa() << "nie mozna czytac standardowego wejscia\n";
    } else if (liczba == std::numeric_limits<T>::max() ||
               liczba == std::numeric_limits<T>::lowest()) {
        const char* typ = std::is_integral<T>::value ? "int" : "float";
        odmowa() << nazwa << " poza zakresem liczb typu " << typ << '\n';
    } else {
        odmowa() << nazwa
                 << " nie jest liczba (separator dziesietny to kropka, "
                    "np. 0.5)\n";
    }
    return false;
}

// Reads the start or the end of the interval, as wczytaj does, and also
// refuses the number that a comma follows: "0,5" would otherwise be read
// as 0, and its ",5" refused as the next answer, one the user never gave.
// The comma is already in the stream's buffer, so looking at it does not
// wait for more input; a comma can never begin a valid next answer.
bool wczytajKraniec(float& liczba, const char* nazwa, const char* brak)
{
    if (!wczytaj(liczba, nazwa, brak)) {
        return false;
    }
    if (!std::cin.eof() && std::cin.peek() == ',') {
        odmowa() << nazwa
                 << " zapisany z przecinkiem (separator dziesietny to "
                    "kropka, np. 0.5)\n";
        return false;
    }
    return true;
}

// Asks for the interval and the number of steps, integrates and prints
// "Simpson tako rzecze: " and the result, without a final newline.
// Exit status 0 after a result, 1 after a refused answer or when the
// result could not be written.  The arguments are never looked at.
int main(int /*argc*/, char* /*argv*/[])
{
    float pp = 0.0F;
    float kp = 0.0F;
    int lkrokow = 0;

    // Standard input is tied to standard output: each prompt is flushed
    // before the program waits for its answer.
    std::cout << "Podaj poczatek przedzialu calkowania: ";
    if (!wczytajKraniec(pp, "poczatek przedzialu", "poczatku przedzialu")) {
        return 1;
    }
    std::cout << "Podaj koniec przedzialu calkowania: ";
    if (!wczytajKraniec(kp, "koniec przedzialu", "konca przedzialu")) {
        return 1;
    }
    std::cout << "Podaj liczbe krokow: ";
    if (!wczytaj(lkrokow, "liczba krokow", "liczby krokow")) {
        return 1;
    }
    // Both tables hold N entries: more steps would write past their end.
    if (lkrokow > N - 1) {
        odmowa() << "za duzo krokow (najwyzej " << N - 1 << ")\n";
        return 1;
    }
    std::cout << std::endl;

    // The difference is not rounded to float before the division.  With
    // no step (lkrokow = 0) the quotient is an IEEE infinity or NaN that
    // nothing uses.
    const float krok =
        static_cast<float>((static_cast<double>(kp) - static_cast<double>(pp)) /
                           static_cast<double>(lkrokow));

    // Nodes by accumulation, never as pp + i * krok; the last node is
    // whatever the accumulation yields, not kp.
    float x[N];
    float wartosc = pp;
    for (int i = 0; i <= lkrokow; i++) {
        x[i] = wartosc;
        wartosc = static_cast<float>(static_cast<double>(wartosc) +
                                     static_cast<double>(krok));
    }

    const float wynik = simpson(x, krok, lkrokow);

    std::cout << "Simpson tako rzecze: ";
    // The sign of a NaN carries nothing; write it plainly, never "-nan".
    if (std::isnan(wynik)) {
        std::cout << "nan";
    } else {
        std::cout << static_cast<double>(wynik);
    }
    // A result that never reached its reader is no success.
    if (!std::cout.flush()) {
        std::cerr << "Blad: nie mozna zapisac wyniku na standardowe wyjscie\n";
        return 1;
    }
    return 0;
}
