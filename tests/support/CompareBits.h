#pragma once

#include <QString>
#include <QTest>

#include <bit>
#include <cstdint>

// QCOMPARE on doubles is fuzzy; these results have to be the very same bits,
// the sign of a zero included.
#define COMPARE_BITS(actual, expected)                                                             \
    do {                                                                                           \
        const auto actualBits_ = std::bit_cast<std::uint64_t>(double(actual));                     \
        const auto expectedBits_ = std::bit_cast<std::uint64_t>(double(expected));                 \
        QVERIFY2(actualBits_ == expectedBits_,                                                     \
                 qPrintable(QStringLiteral("%1 (%2) is not %3 (%4)")                               \
                                .arg(std::bit_cast<double>(actualBits_), 0, 'g', 17)               \
                                .arg(actualBits_, 16, 16, QChar('0'))                              \
                                .arg(std::bit_cast<double>(expectedBits_), 0, 'g', 17)             \
                                .arg(expectedBits_, 16, 16, QChar('0'))));                         \
    } while (false)
