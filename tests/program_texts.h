// The program's own texts, exactly as a user sees them.
#pragma once

#include <string>

inline const std::string askStart = "Podaj poczatek przedzialu calkowania: ";
inline const std::string askEnd = "Podaj koniec przedzialu calkowania: ";
inline const std::string askSteps = "Podaj liczbe krokow: ";
inline const std::string prompts = askStart + askEnd + askSteps;
inline const std::string resultPrefix = "Simpson tako rzecze: ";
