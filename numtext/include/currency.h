#pragma once

#include <QtNumeric>

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

/// A signed 64-bit count of ten-thousandths: the fixed-point type the value is held in.
/// Every way in that could leave the range is a named constructor or operation that
/// returns std::nullopt instead of wrapping.
class Currency
{
public:
    static constexpr std::int64_t Scale = 10'000;

    constexpr Currency() = default;

    /// The whole number n, or nullopt when n × 10,000 leaves the range.
    static std::optional<Currency> fromWhole(std::int64_t n)
    {
        std::int64_t count = 0;
        if (qMulOverflow(n, Scale, &count))
            return std::nullopt;
        return Currency(count);
    }

    /// d rounded to four decimals (halves to even), or nullopt when d is not finite or lies
    /// outside the range. The whole part is scaled in integers, so whole numbers convert exactly
    /// even where d × 10,000 would not be representable as a double.
    static std::optional<Currency> fromDouble(double d)
    {
        if (!std::isfinite(d))
            return std::nullopt;
        const double whole = std::trunc(d);
        constexpr double twoTo63 = 9223372036854775808.0;
        if (whole < -twoTo63 || whole >= twoTo63)
            return std::nullopt;
        const auto fraction = static_cast<std::int64_t>(std::nearbyint((d - whole) * Scale));
        const auto scaled = fromWhole(static_cast<std::int64_t>(whole));
        if (!scaled)
            return std::nullopt;
        return scaled->plus(Currency(fraction));
    }

    /// The sum, or nullopt on overflow.
    [[nodiscard]] std::optional<Currency> plus(Currency other) const
    {
        std::int64_t sum = 0;
        if (qAddOverflow(m_count, other.m_count, &sum))
            return std::nullopt;
        return Currency(sum);
    }

    constexpr std::int64_t count() const { return m_count; }
    /// The whole part, truncated towards zero; always representable.
    constexpr std::int64_t whole() const { return m_count / Scale; }
    /// Exact for every whole number in the range, where m_count / 10,000.0 would round twice.
    double toDouble() const
    {
        return static_cast<double>(whole()) + static_cast<double>(m_count % Scale) / Scale;
    }

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t count)
        : m_count(count)
    { }

    std::int64_t m_count = 0;
};
