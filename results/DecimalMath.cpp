#include "results/DecimalMath.h"

#include <algorithm>
#include <cstddef>

namespace dv {

namespace {

// A non-negative decimal held as its digit text and the number of digits
// after the point: "37.9" is {"379", 1}.
struct Decimal {
    std::string digits;
    std::size_t scale = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts "37", "37.9", ".9" and "37." (as dumps and hand-edited files may
// hold), nothing else: no sign, no exponent, no blanks, no thousands marks.
bool parseDecimal(const std::string& text, Decimal& out) {
    std::string whole, frac;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            (point ? frac : whole) += c;
        } else {
            return false;
        }
    }
    if (whole.empty() && frac.empty()) return false;
    out.digits = whole + frac;
    out.scale = frac.size();
    return true;
}

std::string stripLeadingZeros(const std::string& s) {
    std::size_t i = 0;
    while (i + 1 < s.size() && s[i] == '0') ++i;
    return s.substr(i);
}

// Sum of two digit texts.
std::string addDigits(const std::string& a, const std::string& b) {
    std::string r;
    int carry = 0;
    std::size_t i = a.size(), j = b.size();
    while (i > 0 || j > 0 || carry) {
        int d = carry;
        if (i > 0) d += a[--i] - '0';
        if (j > 0) d += b[--j] - '0';
        r.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(r.begin(), r.end());
    return r.empty() ? "0" : r;
}

// Divides a digit text by a small positive number: quotient text and remainder.
std::string divideDigits(const std::string& a, unsigned long long divisor, unsigned long long& remainder) {
    std::string q;
    unsigned long long rem = 0;
    for (char c : a) {
        rem = rem * 10 + static_cast<unsigned long long>(c - '0');
        q.push_back(static_cast<char>('0' + rem / divisor));
        rem %= divisor;
    }
    remainder = rem;
    return stripLeadingZeros(q.empty() ? "0" : q);
}

// Adds one to a digit text.
std::string increment(const std::string& a) { return addDigits(a, "1"); }

} // namespace

bool averageText(const std::vector<std::string>& values, int divisor, std::string& out) {
    if (values.empty() || divisor <= 0) return false;
    std::vector<Decimal> parsed;
    std::size_t scale = 2;
    for (const auto& v : values) {
        Decimal d;
        if (!parseDecimal(v, d)) return false;
        scale = std::max(scale, d.scale);
        parsed.push_back(d);
    }
    // Bring every value to the same scale and add them as whole numbers.
    std::string sum = "0";
    for (const auto& d : parsed) sum = addDigits(sum, d.digits + std::string(scale - d.scale, '0'));

    // The average in hundredths is sum / (divisor * 10^k) with k = scale - 2.
    // Split sum = A * 10^k + B, divide A by the divisor (A = q * divisor + r),
    // then the remainder of the whole division is r * 10^k + B, compared with
    // half the denominator to round halves to even.
    const std::size_t k = scale - 2;
    std::string a = sum.size() > k ? sum.substr(0, sum.size() - k) : "0";
    std::string b = sum.size() > k ? sum.substr(sum.size() - k) : std::string(k - sum.size(), '0') + sum;
    unsigned long long r = 0;
    std::string q = divideDigits(a, static_cast<unsigned long long>(divisor), r);
    bool bZero = b.find_first_not_of('0') == std::string::npos;
    // Sign of 2 * remainder - denominator = (2r - divisor) * 10^k + 2B.
    long long lead = 2 * static_cast<long long>(r) - divisor;
    int cmp;  // <0: below half, 0: exactly half, >0: above half
    if (lead >= 1) {
        cmp = 1;
    } else if (lead <= -2) {
        cmp = -1;
    } else if (lead == 0) {
        cmp = bZero ? 0 : 1;
    } else {  // lead == -1: compare 2B with 10^k, that is B with 5 * 10^(k-1)
        if (k == 0) {
            cmp = -1;
        } else {
            std::string half = "5" + std::string(k - 1, '0');
            cmp = b.compare(half) < 0 ? -1 : (b == half ? 0 : 1);
        }
    }
    bool odd = ((q.back() - '0') % 2) != 0;
    if (cmp > 0 || (cmp == 0 && odd)) q = increment(q);

    // Shortest form: whole part, then the hundredths without trailing zeros.
    if (q.size() < 3) q = std::string(3 - q.size(), '0') + q;
    std::string whole = stripLeadingZeros(q.substr(0, q.size() - 2));
    std::string frac = q.substr(q.size() - 2);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    out = frac.empty() ? whole : whole + "." + frac;
    return true;
}

} // namespace dv
