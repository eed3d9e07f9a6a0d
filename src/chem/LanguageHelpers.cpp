/*
 * Builds grammatical fragments and reaction sentences for German, French and English. The French
 * helpers choose elided or full articles and partitives from a name's first letter, and act only
 * when the language index is French. GermanDative and PluralSuffix adjust endings, while the case,
 * padding and CsvField helpers are plain string utilities. DescribeReaction splits the parsed
 * equation's names into reactants and products, draws one of two phrasings from the random source,
 * and joins the names into lists for the chosen language.
 */
#include "chem/LanguageHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// French is judged by LangIndex alone, whereas SentenceLanguage prefers LangCode when it is set.
bool IsFrench(const AppState& state) {
    return state.LangIndex == 1;
}

// LangCode decides when it is set; otherwise index 0 counts as German.
bool IsGerman(const AppState& state) {
    return state.LangCode.isEmpty() ? state.LangIndex == 0 : state.LangCode == u"Ge";
}

// Whether c is one of the characters of the zero-terminated set.
bool OneOf(QChar c, const char16_t* set) {
    for (const char16_t* p = set; *p; ++p)
        if (c == QChar(*p))
            return true;
    return false;
}

enum class Language { German, French, English };

// A set LangCode wins: "Ge" and "Fr" pick German and French, and any other code English. Without a
// code, index 0 is German, 1 French and anything else English.
Language SentenceLanguage(const AppState& state) {
    if (!state.LangCode.isEmpty())
        return state.LangCode == u"Ge"   ? Language::German
               : state.LangCode == u"Fr" ? Language::French
                                         : Language::English;
    return state.LangIndex == 0   ? Language::German
           : state.LangIndex == 1 ? Language::French
                                  : Language::English;
}

// first, then ", " + middle ones, then lastJoin + last (when there are several).
QString JoinList(const QStringList& items, const QString& lastJoin) {
    // For {"A","B","C"} and " und " this gives "A, B und C"; a single item stands alone, and an
    // empty list gives an empty string.
    QString result;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i == 0)
            result = items[0];
        else if (i == items.size() - 1)
            result += lastJoin + items[i];
        else
            result += QStringLiteral(", ") + items[i];
    }
    return result;
}

} // namespace

// A capital initial (ASCII or É) is lower-cased after the article, so "Eau" becomes "l'eau"; a
// lowercase initial keeps the name as is, so "cuivre" becomes "le cuivre". Any other first
// character gets the full article. Empty names and other languages return the name unchanged.
QString FrenchArticle(const AppState& state, const QString& name, bool capital) {
    if (!IsFrench(state) || name.isEmpty())
        return name;
    const QChar c = name[0];
    const QString elided = capital ? QStringLiteral("L'") : QStringLiteral("l'");
    const QString full = capital ? QStringLiteral("Le ") : QStringLiteral("le ");
    if ((c >= u'A' && c <= u'Z') || c == u'É') {
        const QString article = OneOf(c, u"EÉAOIYUH") ? elided : full;
        return article + LowercaseFirst(name);
    }
    return (OneOf(c, u"aéoieh") ? elided : full) + name;
}

QString FrenchDu(const AppState& state, const QString& name) {
    if (!IsFrench(state))
        return name;
    // Vowels and h elide: "oxygène" gives "de l'oxygène", while "fer" gives "du fer".
    if (!name.isEmpty() && OneOf(name[0], u"aéoihe"))
        return QStringLiteral("de l'") + name;
    return QStringLiteral("du ") + name;
}

QString FrenchDe(const AppState& state, const QString& name) {
    if (!IsFrench(state))
        return name;
    if (!name.isEmpty() && OneOf(name[0], u"aéoihe"))
        return QStringLiteral("d'") + name;
    return QStringLiteral("de ") + name;
}

// Only the first blank gets the r; single-word names are returned as they are.
QString GermanDative(const QString& name) {
    const qsizetype blank = name.indexOf(u' ');
    if (blank < 0)
        return name;
    QString result = name;
    result.insert(blank, u'r');
    return result;
}

// Only a count of exactly 1 is singular, so 0 and negative counts take the plural ending.
QString PluralSuffix(const AppState& state, int count) {
    if (count == 1)
        return QString();
    return IsGerman(state) ? QStringLiteral("en") : QStringLiteral("s");
}

QString CapitalizeFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

QString LowercaseFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toLower() + text.mid(1);
}

// The truncation changes the caller's string, but the padding exists only in the returned copy; a
// negative width counts as 0 and gives an empty result.
QString PadRight(QString& text, int width) {
    if (width < 0)
        width = 0;
    if (text.size() > width)
        text.truncate(width);
    return text.leftJustified(width, u' ');
}

// Records shorter than two characters count as empty. The appended comma keeps a trailing empty
// field, so "a," has fields "a" and "", and empty fields inside, as in "a,,c", come back as empty
// strings.
QString CsvField(const QString& record, int n) {
    if (n < 1 || record.size() < 2)
        return QString();
    const QStringList fields = (record + u',').split(u',');
    // The appended comma adds one empty piece that is not a field.
    if (n > fields.size() - 1)
        return QString();
    return fields[n - 1];
}

QString DescribeReaction(const ParsedEquation& eq, const AppState& state, RandomSource& random) {
    // Both counts are clamped so that reactants and products together never index past
    // MaxFormulas.
    const int r = std::max(0, std::min(eq.ReactantCount, ParsedEquation::MaxFormulas));
    const int p = std::max(0, std::min(eq.ProductCount, ParsedEquation::MaxFormulas - r));
    QStringList reactants;
    QStringList products;
    for (int k = 0; k < r; ++k)
        reactants.append(eq.FormulaNames[k]);
    for (int k = r; k < r + p; ++k)
        products.append(eq.FormulaNames[k]);
    const QString r0 = reactants.value(0);

    // Phrasing A is used when 2 * next() + 1 floors to 2; any other value picks phrasing B.
    const bool phrasingA = std::floor(2 * random.next() + 1) == 2;
    QString sentence;
    switch (SentenceLanguage(state)) {
    case Language::German: {
        // German reactant names take the dative ending after "von" or "zwischen"; the products
        // stay as they are.
        QStringList dative;
        for (const QString& name : reactants)
            dative.append(GermanDative(name));
        const QString productList = JoinList(products, QStringLiteral(" und "));
        if (r == 1) {
            sentence = phrasingA ? QStringLiteral("Man erhält ") + productList +
                                       QStringLiteral(" durch Zersetzung von ") + dative[0]
                                 : QStringLiteral("Die Zersetzung von ") + dative[0] +
                                       QStringLiteral(" ergibt ") + productList;
        } else {
            // Phrasing A names the first reactant and joins the rest after "mit"; phrasing B lists
            // all of them.
            const QString reactantList = phrasingA
                                             ? dative.value(0) + QStringLiteral(" mit ") +
                                                   JoinList(dative.mid(1), QStringLiteral(" und "))
                                             : JoinList(dative, QStringLiteral(" und "));
            sentence = phrasingA ? QStringLiteral("Man erhält ") + productList +
                                       QStringLiteral(" bei der Reaktion von ") + reactantList
                                 : QStringLiteral("Die Reaktion zwischen ") + reactantList +
                                       QStringLiteral(" ergibt ") + productList;
        }
        break;
    }
    case Language::French: {
        // French products take a partitive after "on obtient" or "donne", and reactants take a
        // definite article; a single reactant is named with the partitive after "décomposition".
        QStringList du;
        for (const QString& name : products)
            du.append(FrenchDu(state, name));
        QStringList article;
        for (const QString& name : reactants)
            article.append(FrenchArticle(state, name, false));
        const QString productList = JoinList(du, QStringLiteral(" et "));
        if (r == 1) {
            const QString source = FrenchDu(state, r0);
            sentence = phrasingA ? QStringLiteral("On obtient ") + productList +
                                       QStringLiteral(" par décomposition ") + source
                                 : QStringLiteral("La décomposition ") + source +
                                       QStringLiteral(" donne ") + productList;
        } else {
            // Phrasing A joins every reactant with " et ", while phrasing B uses commas and a
            // final " et ".
            const QString reactantList = phrasingA ? article.join(QStringLiteral(" et "))
                                                   : JoinList(article, QStringLiteral(" et "));
            sentence = phrasingA ? QStringLiteral("On obtient ") + productList +
                                       QStringLiteral(" par réaction entre ") + reactantList
                                 : QStringLiteral("La réaction entre ") + reactantList +
                                       QStringLiteral(" donne ") + productList;
        }
        break;
    }
    case Language::English: {
        QStringList shown = products;
        // Phrasing A starts the sentence with the product list, so the first product is
        // capitalised.
        if (phrasingA && !shown.isEmpty())
            shown[0] = CapitalizeFirst(shown[0]);
        const QString productList = JoinList(shown, QStringLiteral(" and "));
        // A single product takes the singular verb.
        const QString verb =
            p == 1 ? QStringLiteral(" is obtained") : QStringLiteral(" are obtained");
        if (r == 1) {
            sentence = phrasingA ? productList + verb + QStringLiteral(" by decomposition of ") + r0
                                 : QStringLiteral("The decomposition of ") + r0 +
                                       QStringLiteral(" gives ") + productList;
        } else {
            const QString reactantList =
                phrasingA ? r0 + QStringLiteral(" with ") +
                                JoinList(reactants.mid(1), QStringLiteral(" and "))
                          : JoinList(reactants, QStringLiteral(" and "));
            sentence = phrasingA ? productList + verb + QStringLiteral(" by the reaction of ") +
                                       reactantList
                                 : QStringLiteral("The reaction between ") + reactantList +
                                       QStringLiteral(" gives ") + productList;
        }
        break;
    }
    }
    // The full stop is added here for every sentence.
    return sentence + u'.';
}
