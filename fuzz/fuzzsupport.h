// SPDX-License-Identifier: MIT
#pragma once

#include "core/randomsource.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zol::fuzzing {

// A broken property stops the run with the reason; libFuzzer then keeps the input.
[[noreturn]] inline void fail(const char* property, const QString& detail = QString()) {
    std::fprintf(stderr, "property broken: %s\n  %s\n", property, qUtf8Printable(detail));
    std::abort();
}

#define ZOL_REQUIRE(condition, detail)                                                             \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::zol::fuzzing::fail(#condition, (detail));                                            \
    } while (false)

// Text as the answer box can hold it: any UTF-16 code units, lone surrogates included. A few
// code units are favoured (space, the eight keys and their substitutes, ¡ ¿, lower-case
// accented letters) so that the rules have something to act on.
inline QString fuzzedText(FuzzedDataProvider& data, std::size_t maxLength) {
    static constexpr char16_t kFavoured[] = {
        u' ',  u' ',   u' ',   u'@',   u'#',   u';',   u'\'',  u'`',   u'[',   u'/',
        u'\\', 0x00A1, 0x00BF, 0x00E9, 0x00E1, 0x00ED, 0x00F1, 0x00FA, 0x00F3, 0x00FC,
        u'a',  u'z',   u'\t',  0x00FF, 0x0161, 0x00F7, 0x00DF, 0x00A0};
    const std::size_t length = data.ConsumeIntegralInRange<std::size_t>(0, maxLength);
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length && data.remaining_bytes() > 0; ++i) {
        const std::uint8_t pick = data.ConsumeIntegral<std::uint8_t>();
        if (pick < 2 * std::size(kFavoured))
            text.append(QChar(kFavoured[pick % std::size(kFavoured)]));
        else
            text.append(QChar(data.ConsumeIntegral<char16_t>()));
    }
    return text;
}

// The draws follow the input, so that every run can be repeated from its input file.
class FuzzedRandom final : public RandomSource {
public:
    explicit FuzzedRandom(std::uint64_t seed) : m_state(seed) {}
    void reseedFromClock() override {}
    double next() override {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state;
};

} // namespace zol::fuzzing
