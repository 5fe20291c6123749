// libFuzzer's target for the whole dialogue: the fuzzer's bytes are the
// program's standard input, and its output is kept apart and looked at.
// Whatever the bytes, a run ends in one of two ways, or the target aborts:
// the three prompts, one newline and a result line, with nothing on
// standard error and status 0; or one refusal line, "Blad: " and at most
// 80 columns, after the end of a line of standard output, with no result
// and status 1.  The sanitizers catch the rest.

#define main simpson_main
#include "../main.cpp"
#undef main

#include "../tests/program_texts.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The program's streams on buffers of the target's, for one run.
class Streams {
  public:
    explicit Streams(const std::string& input)
        : in_(input, std::ios::in), oldIn_(std::cin.rdbuf(&in_)),
          oldOut_(std::cout.rdbuf(&out_)), oldErr_(std::cerr.rdbuf(&err_))
    {
        std::cin.clear();
        std::cout.clear();
        std::cerr.clear();
    }
    ~Streams()
    {
        std::cin.rdbuf(oldIn_);
        std::cout.rdbuf(oldOut_);
        std::cerr.rdbuf(oldErr_);
    }
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;

    [[nodiscard]] std::string out() const { return out_.str(); }
    [[nodiscard]] std::string err() const { return err_.str(); }

  private:
    std::stringbuf in_;
    std::stringbuf out_;
    std::stringbuf err_;
    std::streambuf* oldIn_;
    std::streambuf* oldOut_;
    std::streambuf* oldErr_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size)
{
    const Streams streams(
        std::string(reinterpret_cast<const char*>(data), size));
    char name[] = "simpson";
    char* argv[] = {name, nullptr};
    const int status = simpson_main(1, argv);
    const std::string out = streams.out();
    const std::string err = streams.err();
    if (status == 0) {
        const std::string head = prompts + "\n" + resultPrefix;
        require(err.empty());
        require(out.compare(0, head.size(), head) == 0);
        const std::string number = out.substr(head.size());
        require(!number.empty() && number.size() <= 12);
        require(number.find_first_not_of("0123456789.e+-infa") ==
                std::string::npos);
    } else {
        require(status == 1);
        require(err.compare(0, refusal.size(), refusal) == 0);
        require(err.find('\n') == err.size() - 1);
        require(err.size() - 1 <= 80);
        require(!out.empty() && out.back() == '\n');
        require(out.find(resultPrefix) == std::string::npos);
    }
    return 0;
}
