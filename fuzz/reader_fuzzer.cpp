// libFuzzer's differential target for the reader of a start or an end:
// the fuzzer's bytes are the rest of standard input where an answer
// begins (after its white space), and the program's reading of them must
// be what the grammar of a number and strtof say.  That grammar: an
// optional sign, decimal digits with at most one point, at least one
// digit, and an optional exponent, e or E with an optional sign and at
// least one digit.  A text that begins with such a number reads as the
// float that glibc's strtof, correctly rounded for any length, gives for
// that whole number, out of range where that is infinite, and the reader
// stops right after it; any other text is not a number.

#define main simpson_main
#include "../main.cpp"
#undef main

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// What the grammar says of text: the outcome and, for a number, its
// length and value.
struct Expected {
    Odczyt odczyt = Odczyt::nieLiczba;
    std::size_t length = 0;
    float value = 0.0F;
};

Expected grammar(const std::string& text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        i++;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; i < n; i++) {
        if (digit(text[i])) {
            digits++;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return {};
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            i++;
        }
        const std::size_t first = i;
        while (i < n && digit(text[i])) {
            i++;
        }
        if (i == first) {
            return {};
        }
    }
    const std::string number = text.substr(0, i);
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    require(end == number.c_str() + number.size());
    return {std::isinf(value) ? Odczyt::pozaZakresem : Odczyt::liczba, i,
            value};
}

std::uint32_t bits(float v)
{
    std::uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::stringbuf in(text, std::ios::in);
    std::streambuf* const old = std::cin.rdbuf(&in);
    float value = 0.0F;
    const Odczyt odczyt = czytaj(value);
    const auto taken =
        static_cast<std::size_t>(in.pubseekoff(0, std::ios::cur, std::ios::in));
    std::cin.rdbuf(old);

    const Expected expected = grammar(text);
    require(odczyt == expected.odczyt);
    if (expected.odczyt != Odczyt::nieLiczba) {
        require(taken == expected.length);
    }
    if (expected.odczyt == Odczyt::liczba) {
        require(bits(value) == bits(expected.value));
    }
    return 0;
}
