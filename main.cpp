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
//
// The names are Polish, as the program's texts are.  Those that recur:
//   pp, kp       the start and the end of the interval (poczatek, koniec
//                przedzialu)
//   lkrokow      the number of steps (liczba krokow); krok, kroczek: the
//                step, as main and as simpson have it
//   x, tab       the table of nodes (wezly); punkty: nodes and midpoints
//   calkap       one step's partial area (calka czastkowa); pole: their
//                running sum, the area
//   odmowa       a refusal; Pytanie: a question and the refusals of its
//                answer; czytaj, wczytaj: read, read in
//   czlonF       f's third term, the sine; sinus: that term as f takes it,
//                naprawionySinus: the repaired one (Windows)
//
// The core that verify/ and fuzz/ use: they include this file with main
// renamed, and take N, wezly, srodek and simpson, fZCzlonem, czlonF,
// wykladnikF, stalaF, czytaj and Odczyt, and of the sine for Windows
// zredukuj, Redukcja, czlonRedukcji, naprawionySinus, naprawiacSinus,
// dwaPi and Podwojna.  The page's module, web/module.cpp, includes it whole and
// takes more (it says what).  Renaming one of them changes them too; the
// default build compiles verify/ and the WebAssembly build the module, so
// that it cannot go unseen.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string_view>

// With excess precision, as on the x87 unit of 32-bit x86, g++ keeps the
// wider value through a cast to float, so the rounding points above would
// not be where the code puts them, and the digits would change with the
// optimisation level.
static_assert(FLT_EVAL_METHOD == 0,
              "floating point with excess precision changes the printed "
              "digits; on 32-bit x86 build with -msse2 -mfpmath=sse");

/*** Texts and the step limit ***/

// Every text that the program writes stands here, each message whole, so
// that a change of wording touches one line.  They are Polish without its
// diacritics: plain ASCII, which every console shows alike (a Windows
// console in any code page, a terminal in the C locale, a pipe), so that
// no encoding changes a byte that a user or a script compares.

// The most steps one run takes.  The tables of nodes and of partial areas
// hold N entries, one more.  Changing it changes the usage, the refusal of
// more steps and the page's slider and figures with it; docs/maintaining.md
// says what else to touch.
const int najwiecejKrokow = 499;
const int N = najwiecejKrokow + 1;
// The ceiling of the limit: main and simpson keep their tables on the
// stack, 8 N bytes, which must fit the smallest stack the program runs on,
// 1 MiB in the WebAssembly build (its -z stack-size in CMakeLists.txt).
static_assert(N <= 100000);

namespace {

// Each of the three questions, in the order asked, with the refusals of
// its answer, each written after "Blad: " as one line.
struct Pytanie {
    const char* pytanie;      // the prompt, which the answer follows
    const char* brak;         // the input ended before the answer
    const char* nieLiczba;    // no number, or for the steps no whole one
    const char* przecinek;    // a decimal comma (the start and the end)
    const char* pozaZakresem; // beyond its type's range
};
const Pytanie oPoczatek = {
    "Podaj poczatek przedzialu calkowania: ",
    "brak poczatku przedzialu (koniec danych wejsciowych)",
    "poczatek przedzialu nie jest liczba (separatorem jest kropka, np. 0.5)",
    "poczatek przedzialu zapisany z przecinkiem (uzyj kropki, np. 0.5)",
    "poczatek przedzialu poza zakresem liczb typu float",
};
const Pytanie oKoniec = {
    "Podaj koniec przedzialu calkowania: ",
    "brak konca przedzialu (koniec danych wejsciowych)",
    "koniec przedzialu nie jest liczba (separatorem jest kropka, np. 0.5)",
    "koniec przedzialu zapisany z przecinkiem (uzyj kropki, np. 0.5)",
    "koniec przedzialu poza zakresem liczb typu float",
};
const Pytanie oKroki = {
    "Podaj liczbe krokow: ",
    "brak liczby krokow (koniec danych wejsciowych)",
    "liczba krokow nie jest liczba calkowita",
    nullptr,
    "liczba krokow poza zakresem liczb typu int",
};

// The start of every refusal, and the refusals that no answer names; {}
// stands for the number or the argument that the message shows.
const char* const blad = "Blad: ";
const char* const nieCzytam = "nie mozna czytac standardowego wejscia";
const char* const zaDuzoKrokow = "za duzo krokow (najwyzej {})";
const char* const nieZapisujeWyniku =
    "nie mozna zapisac wyniku na standardowe wyjscie";
const char* const nieZapisuje = "nie mozna zapisac na standardowe wyjscie";
const char* const zbednyArgument =
    "zbedny argument {} (zobacz: simpson --help)";
const char* const nieznanyArgument =
    "nieznany argument {} (zobacz: simpson --help)";

// The result line starts so.
const char* const wynikTo = "Simpson tako rzecze: ";

// --help: the usage, with the step limit for {}, and where the manual is:
// a Windows user has no man, and gets it as HTML beside the program.
const char* const uzycie =
    "Uzycie: simpson [--help | --version]\n"
    "\n"
    "Calkuje f(x) = e^(-x^2) + 0.5 + sin x (x w radianach) zlozona metoda\n"
    "Simpsona: pyta o poczatek i koniec przedzialu oraz o liczbe krokow\n"
    "(najwyzej {}) i wypisuje wiersz \"Simpson tako rzecze: \" z wynikiem.\n"
    "\n"
    "Odpowiedzi czyta ze standardowego wejscia, w osobnych wierszach albo\n"
    "w jednym, rozdzielone odstepami.  Poczatek i koniec to liczby z kropka\n"
    "dziesietna i wykladnikiem lub bez (-1, 2.5, 1e3), liczba krokow to\n"
    "liczba calkowita.\n"
    "\n"
    "  --help     wypisuje ten opis\n"
    "  --version  wypisuje wersje programu\n"
    "\n"
    "Kod wyjscia: 0 po wypisaniu wyniku; 1, gdy odpowiedz odrzucono, nie da\n"
    "sie czytac wejscia albo zapisac wyniku; 2 przy blednym argumencie.\n"
    "\n";
#if defined(_WIN32)
const char* const podrecznik =
    "Pelny opis: simpson.html (po polsku: simpson.pl.html) obok programu.\n";
#else
const char* const podrecznik =
    "Pelny opis: man simpson (po polsku: LANG=pl_PL.UTF-8 man simpson).\n";
#endif

// --version: the version, which the build passes from the project's own,
// and the license.
#ifndef SIMPSON_WERSJA
#define SIMPSON_WERSJA "(wersja nieznana)"
#endif
const char* const wersja = "simpson " SIMPSON_WERSJA "\n"
                           "Licencja MIT: wolno uzywac, kopiowac i zmieniac; "
                           "bez gwarancji.\n";

// Writes szablon with its {}, where it has one, replaced by what wstaw
// writes.
template <typename Wstaw>
void wypelnij(std::ostream& wyjscie, const char* szablon, Wstaw wstaw)
{
    const char* const miejsce = std::strstr(szablon, "{}");
    if (miejsce == nullptr) {
        wyjscie << szablon;
        return;
    }
    wyjscie.write(szablon, miejsce - szablon);
    wstaw(wyjscie);
    wyjscie << miejsce + 2;
}

// f's third term at x, in radians, in double: the library's sine of x,
// but the program's own beyond pi where the library reduces a large
// argument roughly (see "The sine on Windows" at the end).  An infinite or
// NaN x gives NaN.
double sinus(float x);

/*** Integrand ***/

// f(x) = e^(-x^2) + 0.5 + sin x, x in radians, in its pieces: the one
// place of the formula, which f, verify/, fuzz/ and the page's module
// take.  Changing f (docs/maintaining.md) starts here.
//
// czlonF is the third term as the C library computes it: the choice of
// its function.  cwiartkiCzlonu is the quarter turns by which that term
// leads the sine; the repair of the sine for Windows adds them to its own
// reduction.  For cos x, which is sin(x + pi/2), it would be 1.
double czlonF(double x) { return std::sin(x); }
constexpr unsigned cwiartkiCzlonu = 0;
double wykladnikF(double xd) { return std::exp(-(xd * xd)); }
const double stalaF = 0.5;

// f at xd in double, with czlon its third term at xd: the exponential and
// the constant are added first, the term last.
double wartoscF(double xd, double czlon)
{
    const double t = wykladnikF(xd) + stalaF;
    return t + czlon;
}

// f at a float x whose third term is czlon, rounded once to float.  xd * xd
// is exact: x carries a 24-bit significand.
float fZCzlonem(float x, double czlon)
{
    const double e = wartoscF(static_cast<double>(x), czlon);
    const float fx = static_cast<float>(e);
    return fx;
}

// f(x), x in radians: computed in double and rounded once to float.
// Pure; an infinite or NaN x gives NaN.
float f(float x) { return fZCzlonem(x, sinus(x)); }

/*** Quadrature ***/

// Fills x with the nodes from pp to kp in lkrokow steps (at most N - 1),
// and returns the step.  The difference is not rounded to float before
// the division; with no step (lkrokow = 0) the quotient is an IEEE
// infinity or NaN that nothing uses.  Each node is the one before plus
// the step, rounded to float, never pp + i * krok; the last node is
// whatever the accumulation yields, not kp.
float wezly(float pp, float kp, int lkrokow, float (&x)[N])
{
    const float krok =
        static_cast<float>((static_cast<double>(kp) - static_cast<double>(pp)) /
                           static_cast<double>(lkrokow));
    float wartosc = pp;
    for (int i = 0; i <= lkrokow; i++) {
        x[i] = wartosc;
        wartosc = static_cast<float>(static_cast<double>(wartosc) +
                                     static_cast<double>(krok));
    }
    return krok;
}

// The midpoint of a sub-interval from a to b, where the rule evaluates f:
// formed in double and rounded once to float.  The divisor is a float
// constant, widened like every other operand.
float srodek(float a, float b)
{
    const double dwa = static_cast<double>(2.0F);
    const float m = static_cast<float>(
        (static_cast<double>(a) + static_cast<double>(b)) / dwa);
    return m;
}

// One sub-interval's area by Simpson's rule, from f at its ends, fa and
// fb, and at its midpoint, fm, scaled by the step kroczek.  The weighted
// sum of the first two values is rounded to float before the third is
// added; the rest is formed in double and rounded once.  The weights are
// float constants, widened like every other operand.
float poleKroku(float fa, float fm, float fb, float kroczek)
{
    const double cztery = static_cast<double>(4.0F);
    const double szesc = static_cast<double>(6.0F);
    const float s = static_cast<float>(static_cast<double>(fa) +
                                       cztery * static_cast<double>(fm));
    const float pole =
        static_cast<float>((static_cast<double>(s) + static_cast<double>(fb)) /
                           szesc * static_cast<double>(kroczek));
    return pole;
}

// The running sum of the partial areas after one more, in float.
float dodajPole(float pole, float calkap)
{
    return static_cast<float>(static_cast<double>(pole) +
                              static_cast<double>(calkap));
}

// Composite Simpson rule over the nodes tab[0] ... tab[length]: Simpson's
// rule on each sub-interval, scaled by the nominal step kroczek (not by the
// distance of the nodes, which carries their rounding), and the partial
// areas summed in float in ascending order.  Returns 0 when length < 1,
// without reading tab.  Requires length <= N - 1.
float simpson(const float* tab, float kroczek, int length)
{
    float calkap[N];
    float pole = 0.0F;
    for (int i = 1; i <= length; i++) {
        const float a = tab[i - 1];
        const float b = tab[i];
        const float m = srodek(a, b);

        // An interior node is evaluated twice, as a right end and as the
        // next left end; the order of the calls is f(a), f(m), f(b).
        const float fa = f(a);
        const float fm = f(m);
        const float fb = f(b);
        calkap[i] = poleKroku(fa, fm, fb, kroczek);
        pole = dodajPole(pole, calkap[i]);
    }
    return pole;
}

/*** Reading the answers ***/

// Each answer is taken from standard input's stream buffer one character
// at a time and converted here, not by the C++ library's extraction of a
// float or an int: libstdc++ and libc++ read numbers differently (libc++
// takes "inf" and hexadecimal, and refuses an underflow), and the answers
// must mean the same whatever the library.

// The outcome of converting one answer.
enum class Odczyt { liczba, nieLiczba, pozaZakresem };

std::streambuf& wejscie() { return *std::cin.rdbuf(); }

bool cyfra(int c) { return c >= '0' && c <= '9'; }

// White space as the classic locale has it.
bool bialy(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
}

// Takes the next character if it is c.
bool wez(char c)
{
    if (wejscie().sgetc() != std::char_traits<char>::to_int_type(c)) {
        return false;
    }
    wejscie().sbumpc();
    return true;
}

// Takes an optional sign, - or +.  Returns whether it was a minus.
bool wezZnak()
{
    if (wez('-')) {
        return true;
    }
    wez('+');
    return false;
}

// Takes decimal digits, up to the first other character, into wartosc,
// which stops growing once it passes limit.  Returns whether there was one.
bool wezCyfry(long long& wartosc, long long limit)
{
    bool sa = false;
    for (int c = wejscie().sgetc(); cyfra(c); c = wejscie().snextc()) {
        sa = true;
        if (wartosc <= limit) {
            wartosc = wartosc * 10 + (c - '0');
        }
    }
    return sa;
}

// A float answer: an optional sign, decimal digits with at most one point
// (at least one digit), and an optional exponent, e or E with an optional
// sign and digits.  Its value is the nearest float: an underflow gives 0 or
// a subnormal, an overflow is out of range.  Reading ends at the first
// character that cannot continue the number; "inf", "nan" and hexadecimal
// are not numbers.
//
// The number is rewritten for strtof as 0.DDDeX: its significant digits
// from the first nonzero one, at most 120, with a 1 after them where a
// nonzero digit was dropped, and its decimal exponent, clamped far beyond
// the float range.  A rounding boundary of a float, halfway between two,
// has at most 113 significant digits (an odd multiple of 2^-150 below
// 2^-125), so the rewritten number rounds as the whole one would, and a
// number of any length fits a fixed buffer.
Odczyt czytaj(float& liczba)
{
    const int najwiecejCyfr = 120;
    char tekst[najwiecejCyfr + 32];
    int n = 0;
    if (wezZnak()) {
        tekst[n++] = '-';
    }
    tekst[n++] = '0';
    tekst[n++] = '.';
    const int pierwsza = n;

    // The digits, and the exponent of 10 that the point gives them.
    bool cyfry = false;
    bool kropka = false;
    bool odrzucona = false;
    long long wykladnik = 0;
    for (int c = wejscie().sgetc();; c = wejscie().snextc()) {
        if (c == '.' && !kropka) {
            kropka = true;
            continue;
        }
        if (!cyfra(c)) {
            break;
        }
        cyfry = true;
        if (n == pierwsza && c == '0') {
            // A leading zero: only its place after the point counts.
            wykladnik -= kropka ? 1 : 0;
            continue;
        }
        if (n - pierwsza < najwiecejCyfr) {
            tekst[n++] = static_cast<char>(c);
        } else if (c != '0') {
            odrzucona = true;
        }
        wykladnik += kropka ? 0 : 1;
    }
    if (!cyfry) {
        return Odczyt::nieLiczba;
    }
    if (wez('e') || wez('E')) {
        const bool ujemny = wezZnak();
        long long potega = 0;
        if (!wezCyfry(potega, 1000000000000LL)) {
            return Odczyt::nieLiczba;
        }
        wykladnik += ujemny ? -potega : potega;
    }

    if (n == pierwsza) {
        n--; // no nonzero digit: the text is 0 or -0
    } else if (odrzucona) {
        tekst[n++] = '1';
    }
    const long long granica = 100000;
    wykladnik = std::max(-granica, std::min(granica, wykladnik));
    static_cast<void>(std::snprintf(tekst + n,
                                    sizeof tekst - static_cast<std::size_t>(n),
                                    "e%lld", wykladnik));
    liczba = std::strtof(tekst, nullptr);
    return std::isinf(liczba) ? Odczyt::pozaZakresem : Odczyt::liczba;
}

// An int answer: an optional sign and decimal digits, within the range of
// int.  Reading ends at the first character that is not a digit.
Odczyt czytaj(int& liczba)
{
    const bool ujemna = wezZnak();
    long long wartosc = 0;
    const long long limit = 1LL << 31U;
    if (!wezCyfry(wartosc, limit)) {
        return Odczyt::nieLiczba;
    }
    wartosc = ujemna ? -wartosc : wartosc;
    if (wartosc < std::numeric_limits<int>::lowest() ||
        wartosc > std::numeric_limits<int>::max()) {
        return Odczyt::pozaZakresem;
    }
    liczba = static_cast<int>(wartosc);
    return Odczyt::liczba;
}

/*** Dialogue ***/

// Refuses an answer.  It ends the current line of standard output, so
// that at a terminal the message stands on a line of its own.  Then it
// writes "Blad: " and the message as one line on standard error.  The one
// number that a refusal of an answer shows, for its {}, is the step
// limit.  The refusal of a start or an end that is not a number hints at
// the decimal point, since a decimal comma is the likeliest cause.  Every
// refusal fits 80 columns.
void odmowa(const char* komunikat)
{
    std::cout << std::endl;
    std::cerr << blad;
    wypelnij(std::cerr, komunikat,
             [](std::ostream& o) { o << najwiecejKrokow; });
    std::cerr << '\n';
}

// Reads one answer to the question p into liczba.  On failure writes the
// refusal and returns false.
//
// Skipping white space through the stream flushes standard output, which
// the stream is tied to, so the prompt is out before the program waits.
// The stream sees a read error as the end of input; the error flag of
// stdin, whose buffer std::cin shares while it is synchronised with stdio,
// tells the two apart, also where the error cut an answer short.
template <typename T> bool wczytaj(T& liczba, const Pytanie& p)
{
    const bool koniec = (std::cin >> std::ws).eof();
    const Odczyt odczyt = koniec ? Odczyt::nieLiczba : czytaj(liczba);
    const bool bladWejscia = std::ferror(stdin) != 0;
    if (bladWejscia) {
        odmowa(nieCzytam);
    } else if (koniec) {
        odmowa(p.brak);
    } else if (odczyt == Odczyt::pozaZakresem) {
        odmowa(p.pozaZakresem);
    } else if (odczyt == Odczyt::nieLiczba) {
        odmowa(p.nieLiczba);
    }
    return !bladWejscia && odczyt == Odczyt::liczba;
}

// Reads the start or the end of the interval, as wczytaj does, and also
// refuses the number that a character follows which cannot begin the next
// answer: "1abc" or "0x1p3" would otherwise be read as 1 or 0, and the
// rest refused as the next answer, one that the user never gave.  A comma
// gets a refusal of its own: "0,5" is a decimal comma.  The character is
// already in the stream's buffer, so looking at it does not wait for more
// input.
bool wczytajKraniec(float& liczba, const Pytanie& p)
{
    if (!wczytaj(liczba, p)) {
        return false;
    }
    const int c = wejscie().sgetc();
    if (c == ',') {
        odmowa(p.przecinek);
        return false;
    }
    // The reader took every digit, so none can follow.
    if (c != std::char_traits<char>::eof() && !bialy(c) && c != '+' &&
        c != '-' && c != '.') {
        odmowa(p.nieLiczba);
        return false;
    }
    return true;
}

// The three questions, each asked and its answer read as above; false
// after a refusal.  The dialogue asks them in this order, and so does the
// page's reading (web/module.cpp, "Reading for the page").
bool zapytajOPoczatek(float& pp)
{
    std::cout << oPoczatek.pytanie;
    return wczytajKraniec(pp, oPoczatek);
}

bool zapytajOKoniec(float& kp)
{
    std::cout << oKoniec.pytanie;
    return wczytajKraniec(kp, oKoniec);
}

bool zapytajOKroki(int& lkrokow)
{
    std::cout << oKroki.pytanie;
    return wczytaj(lkrokow, oKroki);
}

/*** Command line ***/

// Writes the argument of a refusal in plain ASCII, as every text of the
// program is, so that the line fits 80 columns and holds no terminal
// control sequence:
// - a printable ASCII character as it is, a backslash as \\;
// - every other byte as \xHH: a control character, or a byte of a
//   character beyond ASCII (such as a UTF-8 letter, or a C1 control like
//   CSI).
// At most 24 columns of that, never cutting an escape short, then "..."
// where some of the argument is left.
void wypiszArgument(std::ostream& wyjscie, const char* argument)
{
    const std::size_t najwiecej = 24;
    std::size_t kolumny = 0;
    const char* c = argument;
    for (; *c != '\0'; c++) {
        const auto bajt = static_cast<unsigned char>(*c);
        const bool jakJest = bajt >= 0x20U && bajt < 0x7FU && bajt != '\\';
        const std::size_t szerokosc = jakJest ? 1 : bajt == '\\' ? 2 : 4;
        if (kolumny + szerokosc > najwiecej) {
            break;
        }
        kolumny += szerokosc;
        if (jakJest) {
            wyjscie << *c;
        } else if (bajt == '\\') {
            wyjscie << "\\\\";
        } else {
            const char* const cyfry = "0123456789abcdef";
            wyjscie << "\\x" << cyfry[bajt >> 4U] << cyfry[bajt & 0xFU];
        }
    }
    if (*c != '\0') {
        wyjscie << "...";
    }
}

// Answers --help or --version, the only arguments, alone: writes the usage
// or the version to standard output.  Refuses anything else in one line
// on standard error.  Returns the exit status.
int argumenty(int argc, char* argv[])
{
    const std::string_view pierwszy = argv[1];
    if (argc == 2 && pierwszy == "--help") {
        wypelnij(std::cout, uzycie,
                 [](std::ostream& o) { o << najwiecejKrokow; });
        std::cout << podrecznik;
    } else if (argc == 2 && pierwszy == "--version") {
        std::cout << wersja;
    } else {
        const bool znany = pierwszy == "--help" || pierwszy == "--version";
        const char* const argument = argv[znany ? 2 : 1];
        std::cerr << blad;
        wypelnij(std::cerr, znany ? zbednyArgument : nieznanyArgument,
                 [argument](std::ostream& o) { wypiszArgument(o, argument); });
        std::cerr << '\n';
        return 2;
    }
    if (!std::cout.flush()) {
        std::cerr << blad << nieZapisuje << '\n';
        return 1;
    }
    return 0;
}

} // namespace

/*** The run ***/

// Asks for the interval and the number of steps, integrates and prints
// "Simpson tako rzecze: " and the result, without a final newline.
// Exit status 0 after a result, 1 after a refused answer or when the
// result could not be written.  With arguments, only --help and --version
// are understood (see argumenty), and the dialogue does not start.
int main(int argc, char* argv[])
{
    if (argc > 1) {
        return argumenty(argc, argv);
    }
    float pp = 0.0F;
    float kp = 0.0F;
    int lkrokow = 0;

    // Standard input is tied to standard output: each prompt is flushed
    // before the program waits for its answer.
    if (!zapytajOPoczatek(pp) || !zapytajOKoniec(kp) ||
        !zapytajOKroki(lkrokow)) {
        return 1;
    }
    // Both tables hold N entries: more steps would write past their end.
    if (lkrokow > najwiecejKrokow) {
        odmowa(zaDuzoKrokow);
        return 1;
    }
    std::cout << std::endl;

    float x[N];
    const float krok = wezly(pp, kp, lkrokow, x);
    const float wynik = simpson(x, krok, lkrokow);

    std::cout << wynikTo;
    // The sign of a NaN carries nothing; write it plainly, never "-nan".
    if (std::isnan(wynik)) {
        std::cout << "nan";
    } else {
        std::cout << static_cast<double>(wynik);
    }
    // A result that never reached its reader is no success.
    if (!std::cout.flush()) {
        std::cerr << blad << nieZapisujeWyniku << '\n';
        return 1;
    }
    return 0;
}

namespace {

/*** The sine on Windows ***/

// scripts/mutate: windows.  The marker tells scripts/mutate to test the
// variants of the code from here on under wine, where the repair runs.

// glibc's sine, and the WebAssembly build's (wasi-libc's, from musl),
// reduce an argument of any size by 2 pi exactly, so there f takes the
// library's sine of x itself (czlonF).  The sine of mingw-w64, that of the
// Windows build, reduces with a short pi: it is wrong in the 13th digit at
// 1e8 and in the first at 1e22.  There the program repairs it: it reduces an
// argument beyond pi itself, to a head and a tail, and computes the sine of
// that in double-double arithmetic.
//
// What the repair must do: give f bit for bit as f with glibc's sine, on
// every float beyond pi.  `verify/sine 1` counts the floats where it does
// not, built here and built for Windows under wine: none of the
// 2,121,130,058.  Up to pi mingw-w64's own sine already gives glibc's f
// on every float (verify/sine compares the two hashes), so the repair
// starts there.  Its pieces are far more accurate than f needs, and their
// error bounds are stated with each; that f comes out right is shown by
// the count, not by the bounds alone.  The library is chosen with the
// platform, so the choice is made when compiling.
#if defined(_WIN32)
constexpr bool naprawiacSinus = true;
#else
constexpr bool naprawiacSinus = false;
#endif

// A double-double: the value glowa + ogon, with |ogon| at most half a unit
// in the last place of glowa.  Its operations rely on every double
// operation being rounded once to double, which FLT_EVAL_METHOD 0 and
// -ffp-contract=off guarantee.
struct Podwojna {
    double glowa;
    double ogon;
};

// a + b exactly, for any a and b (Knuth's two-sum).
Podwojna suma(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, where |a| >= |b| or a is 0.
Podwojna sumaUporzadkowana(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly (Dekker's product): a and b split into 26-bit halves, whose
// products are exact in double.  No multiply-add is fused into it.
Podwojna iloczyn(double a, double b)
{
    const auto rozdziel = [](double v) -> Podwojna {
        const double t = 134217729.0 * v; // 2^27 + 1
        const double g = t - (t - v);
        return {g, v - g};
    };
    const double p = a * b;
    const Podwojna ra = rozdziel(a);
    const Podwojna rb = rozdziel(b);
    const double e =
        ((ra.glowa * rb.glowa - p) + ra.glowa * rb.ogon + ra.ogon * rb.glowa) +
        ra.ogon * rb.ogon;
    return {p, e};
}

// a + b, with a relative error of a few units of 2^-106 where they do not
// cancel.
Podwojna dodaj(Podwojna a, Podwojna b)
{
    const Podwojna s = suma(a.glowa, b.glowa);
    return sumaUporzadkowana(s.glowa, s.ogon + (a.ogon + b.ogon));
}

// a * b, with a relative error of a few units of 2^-106.
Podwojna pomnoz(Podwojna a, Podwojna b)
{
    const Podwojna p = iloczyn(a.glowa, b.glowa);
    return sumaUporzadkowana(p.glowa,
                             p.ogon + (a.glowa * b.ogon + a.ogon * b.glowa));
}

// a / d for a double d, with a relative error of a few units of 2^-106.
Podwojna podziel(Podwojna a, double d)
{
    const double q = a.glowa / d;
    const Podwojna p = iloczyn(q, d);
    // a.glowa - p.glowa is exact: the two are within an ulp of each other.
    const double reszta = ((a.glowa - p.glowa) - p.ogon) + a.ogon;
    return sumaUporzadkowana(q, reszta / d);
}

// floor(2^192 / (2 pi)), most significant word first: the first 192 bits
// of 1/(2 pi) after the binary point.  Six words are as many as f needs:
// with them f is glibc's on every float beyond pi, and with five it
// differs at 625,946 of them (`verify/sine 1` on each).
const std::uint32_t odwrotnoscDwaPi[6] = {
    0x28BE60DB, 0x9391054A, 0x7F09D5F4, 0x7D4D3770, 0x36D8A566, 0x4F10E410,
};

// 2 pi as a double-double.
const Podwojna dwaPi = {0x1.921fb54442d18p+2, 0x1.1a62633145c07p-52};

// A finite float x with |x| > pi, as x = 2 pi (k + cwiartka / 4) + kat
// for an integer k, with cwiartka from 0 to 3 and |kat| <= pi / 4.
struct Redukcja {
    unsigned cwiartka;
    Podwojna kat;
};

// The 64 bits of the 224-bit number in slowa (32 bits a word, least
// significant first) from bit od up, where od > -64; the bits below bit 0
// are 0.
std::uint64_t bity(const std::uint64_t (&slowa)[7], int od)
{
    if (od < 0) {
        return bity(slowa, 0) << static_cast<unsigned>(-od);
    }
    // Word k, shifted into place: at most three words reach the 64 bits.
    const int k = od / 32;
    const auto p = static_cast<unsigned>(od % 32);
    const auto slowo = [&](int i) -> std::uint64_t {
        return i < 7 ? slowa[i] : 0U;
    };
    std::uint64_t wynik = (slowo(k) >> p) | (slowo(k + 1) << (32U - p));
    if (p != 0) {
        wynik |= slowo(k + 2) << (64U - p);
    }
    return wynik;
}

// Reduces x for the double-double sine: |x| = m * 2^w with m an integer
// below 2^24, read off the float's bits, and x / (2 pi) is
// m * T * 2^(w - 192) for the table T, short by less than |x| * 2^-192 of
// a turn, which is below 2^-64 since |x| < 2^128.  The product m * T is
// exact in 64-bit integers; its 128 bits below a turn (the lowest of them
// 0 where w > 64) are the turn's fraction to within that.  Over every
// float beyond pi, the nearest quarter turn is more than 2^-32 of a turn
// away (`verify/sine 1` measures it), so the angle carries a relative
// error below |x| * 2^-160, at most 2^-32 and below 2^-96 up to 2^64, and
// its conversion to a double-double adds 2^-104 at most.
Redukcja zredukuj(float x)
{
    std::uint32_t bityX = 0;
    std::memcpy(&bityX, &x, sizeof bityX);
    // |x| > pi: a normal number, with its implicit leading bit.
    const int w = static_cast<int>((bityX >> 23U) & 0xFFU) - 150;
    const std::uint64_t m = (bityX & 0x7FFFFFU) | 0x800000U;

    // Each word's product is below 2^56, so the carry never overflows.
    std::uint64_t iloczynMT[7] = {};
    std::uint64_t przeniesienie = 0;
    for (int k = 0; k < 6; k++) {
        const std::uint64_t p = m * odwrotnoscDwaPi[5 - k] + przeniesienie;
        iloczynMT[k] = p & 0xFFFFFFFFU;
        przeniesienie = p >> 32U;
    }
    iloczynMT[6] = przeniesienie;

    // The fraction of a turn in units of 2^-128: bits 64 - w up of the
    // product, -40 <= 64 - w <= 86.  The whole turns above drop out.
    const std::uint64_t gora = bity(iloczynMT, 64 - w + 64);
    const std::uint64_t dol = bity(iloczynMT, 64 - w);

    // The nearest quarter turn, and what is left of the fraction beyond
    // it, |r| <= 2^125: gora - cwiartka * 2^62 is its top word, modulo
    // 2^64.  With its sign taken off, r is reszta * 2^64 + dol.
    const unsigned cwiartka =
        static_cast<unsigned>((gora + (std::uint64_t{1} << 61U)) >> 62U);
    std::uint64_t reszta = gora - (std::uint64_t{cwiartka} << 62U);
    std::uint64_t dolReszty = dol;
    const bool ujemna = (reszta >> 63U) != 0;
    if (ujemna) {
        dolReszty = 0 - dol;
        reszta = ~reszta + (dol == 0 ? 1U : 0U);
    }

    // |r| < 2^125 in three pieces of at most 53 bits, each exact in double:
    // bits 72 to 124, 19 to 71 and 0 to 18, scaled to turns.
    const double a = static_cast<double>(reszta >> 8U) * 0x1p-56;
    const double b =
        static_cast<double>(((reszta & 0xFFU) << 45U) | (dolReszty >> 19U)) *
        0x1p-109;
    const double c = static_cast<double>(dolReszty & 0x7FFFFU) * 0x1p-128;
    const Podwojna obroty = dodaj(suma(a, b), {c, 0.0});
    Podwojna kat = pomnoz(obroty, dwaPi);
    if (ujemna != ((bityX >> 31U) != 0)) {
        kat = {-kat.glowa, -kat.ogon};
    }
    // A negative x turns the other way: its quarter turns count down.
    if ((bityX >> 31U) != 0) {
        return {(4U - cwiartka) % 4U, kat};
    }
    return {cwiartka, kat};
}

// sin kat, or cos kat with cosinus, for |kat| <= pi / 4, rounded to
// double: the Taylor series to the term in kat^23 for the sine and kat^22
// for the cosine, nested as
// sin t = t (1 - t^2/(2*3) (1 - t^2/(4*5) (1 - ...))), in double-double.
// The first term left out is at most 2^-92 of the sine and 2^-87 of the
// cosine (at pi / 4).  The arithmetic adds a few units of 2^-104.  So the
// result is the double nearest the series' value, or its neighbour where
// that value lies within about 2^-87 of halfway between two.  One term
// fewer (2^-82 and 2^-77 left out) still gives glibc's f on every float
// beyond pi (`scripts/mutate --measure`).  The term is kept so that the
// sine itself stays this close to correctly rounded.
double sinusKata(Podwojna kat, bool cosinus)
{
    const Podwojna kwadrat = pomnoz(kat, kat);
    Podwojna u = {1.0, 0.0};
    for (int n = 11; n >= 1; n--) {
        const int d = cosinus ? (2 * n - 1) * (2 * n) : (2 * n) * (2 * n + 1);
        const Podwojna czlon =
            podziel(pomnoz(kwadrat, u), static_cast<double>(d));
        u = dodaj({1.0, 0.0}, {-czlon.glowa, -czlon.ogon});
    }
    // The head of a normalised double-double is its value rounded.
    const Podwojna wynik = cosinus ? u : pomnoz(kat, u);
    return wynik.glowa;
}

// f's third term at the x that r is the reduction of: the sine of x
// turned by the term's quarter turns (cwiartkiCzlonu, with czlonF).
double czlonRedukcji(Redukcja r)
{
    const unsigned q = (r.cwiartka + cwiartkiCzlonu) % 4U;
    // sin(t + q pi/2) is sin t, cos t, -sin t, -cos t for q = 0 to 3.
    const double s = sinusKata(r.kat, (q & 1U) != 0);
    return (q & 2U) != 0 ? -s : s;
}

// f's third term by the program's own reduction, for a finite x with
// |x| > pi.
double naprawionySinus(float x) { return czlonRedukcji(zredukuj(x)); }

// f's third term at x, in radians: the library's (czlonF), but beyond pi
// on a platform whose sine reduces roughly (see above).  An infinite or
// NaN x gives NaN.
double sinus(float x)
{
    const double xd = static_cast<double>(x);
    if (naprawiacSinus && std::isfinite(x) &&
        std::fabs(xd) > 3.141592653589793) {
        return naprawionySinus(x);
    }
    return czlonF(xd);
}

} // namespace
