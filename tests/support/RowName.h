#pragma once

// Names of the rows of a TEST_P table, so that ctest lists every row by what
// it is ("Checker/NormaliseTest.GivesTextOrMessagesInOrder/English_2H2_O2_2H2O")
// instead of the bytes of its parameter.

#include <gtest/gtest.h>

#include <string>

// A row that names itself: the generator for tables whose row type has a
// `name` member.
struct RowName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};

// A text of a row as a test name, readable and telling rows apart that
// differ only in their signs: ASCII letters and digits stay, "->" reads
// "to", "+" "plus", "-" "minus", "=" "eq", "(" "open" and ")" "close", and
// any other run of characters separates words ("2H2+O2->2H2O" gives
// "2H2_plus_O2_to_2H2O"). An empty text is "empty".
inline std::string TextRowName(const std::string& text) {
    std::string name;
    auto word = [&name](const std::string& w) {
        if (!name.empty() && name.back() != '_')
            name += '_';
        name += w;
        name += '_';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += c;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '>') {
            word("to");
            ++i;
        } else if (c == '+' || c == '-' || c == '=' || c == '(' || c == ')') {
            word(c == '+'   ? "plus"
                 : c == '-' ? "minus"
                 : c == '=' ? "eq"
                 : c == '(' ? "open"
                            : "close");
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? std::string("empty") : name;
}

// The language of a row (LangIndex) as a name part.
inline std::string LanguageRowName(int langIndex) {
    return langIndex == 0 ? "German" : langIndex == 1 ? "French" : "English";
}
