#include "number/number_scan.h"

namespace orv {

namespace {

bool isExponentMark(char c) {
    return c == 'E' || c == 'e';
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

std::size_t digitsEnd(std::string_view text, std::size_t from) {
    while (from < text.size() && isDigitChar(text[from])) ++from;
    return from;
}

std::size_t digitsStart(std::string_view text, std::size_t end) {
    while (end > 0 && isDigitChar(text[end - 1])) --end;
    return end;
}

std::size_t runStart(std::string_view text, std::size_t end) {
    while (end > 0 && isDigitOrPoint(text[end - 1])) --end;
    return end;
}

}  // namespace

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

bool isDigitOrPoint(char c) {
    return isDigitChar(c) || c == '.';
}

bool isArithmeticOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

bool isDigitRun(std::string_view text) {
    for (char c : text)
        if (!isDigitChar(c)) return false;
    return !text.empty();
}

std::size_t exponentPartEnd(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size() || !isExponentMark(text[at]) || !isDigitOrPoint(text[at - 1]))
        return at;
    std::size_t digits = at + 1;
    if (digits < text.size() && isSign(text[digits])) ++digits;
    const std::size_t end = digitsEnd(text, digits);
    return end == digits ? at : end;
}

std::size_t numberEnd(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigitOrPoint(text[end])) ++end;
    return end == from ? from : exponentPartEnd(text, end);
}

std::size_t numberStart(std::string_view text, std::size_t end) {
    const std::size_t digits = digitsStart(text, end);
    if (digits < end && digits > 0) {
        std::size_t mark = digits - 1;
        if (isSign(text[mark]) && mark > 0) --mark;
        if (isExponentMark(text[mark]) && exponentPartEnd(text, mark) == end)
            return runStart(text, mark);
    }
    return runStart(text, end);
}

bool isExponentSign(std::string_view text, std::size_t at) {
    if (at < 2 || at >= text.size() || !isSign(text[at])) return false;
    return exponentPartEnd(text, at - 1) > at;
}

bool isSignedNumberExtent(std::string_view text) {
    std::size_t from = !text.empty() && text.front() == '-' ? 1 : 0;
    return numberEnd(text, from) == text.size();
}

}  // namespace orv
