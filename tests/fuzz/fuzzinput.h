/*
 * Cuts a fuzzer's input into values from front to back. Each read moves m_data on and takes as
 * many bytes off m_size, so the order of calls decides which bytes a value gets. Once the input is
 * used up, reads give 0 or an empty text instead of failing.
 */
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Turns the fuzzer's bytes into what the routines take.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    std::uint8_t byte() { return m_size ? (--m_size, *m_data++) : 0; }

    std::int64_t int64()
    {
        std::int64_t value = 0;
        // With fewer than eight bytes left, the others stay 0.
        const std::size_t n = m_size < sizeof value ? m_size : sizeof value;
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return value;
    }

    /// The rest as UTF-16 code units, so that every character, lone surrogates included, occurs.
    QString rest()
    {
        // An odd last byte is dropped: 5 bytes give 2 code units.
        QString text(qsizetype(m_size / 2), Qt::Uninitialized);
        std::memcpy(text.data(), m_data, std::size_t(text.size()) * 2);
        m_data += m_size;
        m_size = 0;
        return text;
    }

private:
    // Not owned; the buffer must outlive this object.
    const std::uint8_t *m_data;
    std::size_t m_size;
};

inline std::int16_t radixOf(std::uint8_t selector)
{
    // Selector 6 gives 6 % 4 = 2, so radix 16.
    constexpr std::int16_t radices[] = { 2, 8, 16, 256 };
    return radices[selector % 4];
}

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            __builtin_trap();                                                                      \
    } while (false)
