#pragma once

#include <cstddef>
#include <cstdint>

#ifdef SALVAGE_FUZZ
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// For a target whose input is a header that chooses a kind, and the arguments that it reads. Most
/// mutations keep the header, so that an input that came nearer to one handler's exact value goes on being
/// worked on as that handler's, and the fuzzer's hints, which are the comparisons of the handler that it just
/// ran, land on its arguments. Half of them change only the first four bytes of the arguments, the first
/// argument or most of it, where a choice, a number or an identity stands: with no room to grow there, the
/// mutations that would insert bytes give way to the others, and a hint always overwrites the value that it
/// was compared with. One in eight mutates the header alone, which tries another kind with the same
/// arguments, and one in eight the whole input.
inline std::size_t mutateKeepingTheHeader(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                          unsigned seed, std::size_t header) {
    constexpr unsigned kWays = 8, kWhole = 1, kHeaderAlone = 2, kArguments = 4;
    constexpr std::size_t kWord = 4;
    const unsigned way = seed % kWays;
    if (size < header || maxSize <= header || way < kWhole) return LLVMFuzzerMutate(data, size, maxSize);
    if (way < kHeaderAlone) {
        LLVMFuzzerMutate(data, header, header);
        return size;
    }
    std::uint8_t* const arguments = data + header;
    const std::size_t length = size - header;
    if (way < kArguments || length < kWord)
        return header + LLVMFuzzerMutate(arguments, length, maxSize - header);
    // A word that came out shorter is still a word: its last bytes stay as they were.
    LLVMFuzzerMutate(arguments, kWord, kWord);
    return size;
}
#endif
