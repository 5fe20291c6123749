// Every text of the program that the tests expect, exactly as a user sees
// it, and the step limit: the tests' own copy, kept apart from main.cpp,
// so that a change of a text or of the limit there fails the suite until
// it is made here too (see docs/maintaining.md).  The fuzz targets take
// theirs from here as well.
#pragma once

#include <string>

// The most steps that one run takes.
inline const int mostSteps = 499;

// The three questions, and the start of the result line.
inline const std::string askStart = "Podaj poczatek przedzialu calkowania: ";
inline const std::string askEnd = "Podaj koniec przedzialu calkowania: ";
inline const std::string askSteps = "Podaj liczbe krokow: ";
inline const std::string prompts = askStart + askEnd + askSteps;
inline const std::string resultPrefix = "Simpson tako rzecze: ";

// Every refusal is one line on standard error that starts so.
inline const std::string refusal = "Blad: ";

// The refusals of an answer, without "Blad: " and the newline.
inline const std::string noStart =
    "brak poczatku przedzialu (koniec danych wejsciowych)";
inline const std::string noEnd =
    "brak konca przedzialu (koniec danych wejsciowych)";
inline const std::string noSteps =
    "brak liczby krokow (koniec danych wejsciowych)";
inline const std::string startNotANumber =
    "poczatek przedzialu nie jest liczba (separatorem jest kropka, np. 0.5)";
inline const std::string endNotANumber =
    "koniec przedzialu nie jest liczba (separatorem jest kropka, np. 0.5)";
inline const std::string stepsNotWhole =
    "liczba krokow nie jest liczba calkowita";
inline const std::string startWithComma =
    "poczatek przedzialu zapisany z przecinkiem (uzyj kropki, np. 0.5)";
inline const std::string endWithComma =
    "koniec przedzialu zapisany z przecinkiem (uzyj kropki, np. 0.5)";
inline const std::string startOutOfRange =
    "poczatek przedzialu poza zakresem liczb typu float";
inline const std::string endOutOfRange =
    "koniec przedzialu poza zakresem liczb typu float";
inline const std::string stepsOutOfRange =
    "liczba krokow poza zakresem liczb typu int";
inline const std::string tooManySteps =
    "za duzo krokow (najwyzej " + std::to_string(mostSteps) + ")";
inline const std::string cannotRead = "nie mozna czytac standardowego wejscia";
inline const std::string cannotWriteResult =
    "nie mozna zapisac wyniku na standardowe wyjscie";
inline const std::string cannotWrite =
    "nie mozna zapisac na standardowe wyjscie";

// The refusals of an argument, whole lines, for the argument as shown.
inline std::string unknownArgument(const std::string& shown)
{
    return refusal + "nieznany argument " + shown +
           " (zobacz: simpson --help)\n";
}
inline std::string superfluousArgument(const std::string& shown)
{
    return refusal + "zbedny argument " + shown + " (zobacz: simpson --help)\n";
}

// --help: the usage, whole, which where the manual is follows.
inline const std::string usage =
    "Uzycie: simpson [--help | --version]\n"
    "\n"
    "Calkuje f(x) = e^(-x^2) + 0.5 + sin x (x w radianach) zlozona metoda\n"
    "Simpsona: pyta o poczatek i koniec przedzialu oraz o liczbe krokow\n"
    "(najwyzej " +
    std::to_string(mostSteps) +
    ") i wypisuje wiersz \"Simpson tako rzecze: \" z wynikiem.\n"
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
inline const std::string manualOnWindows =
    "Pelny opis: simpson.html (po polsku: simpson.pl.html) obok programu.\n";
inline const std::string manualElsewhere =
    "Pelny opis: man simpson (po polsku: LANG=pl_PL.UTF-8 man simpson).\n";

// --version: "simpson ", the version, and then this line.
inline const std::string license =
    "Licencja MIT: wolno uzywac, kopiowac i zmieniac; bez gwarancji.\n";
