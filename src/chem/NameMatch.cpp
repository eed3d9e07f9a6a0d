#include "chem/NameMatch.h"

#include "app/BuiltInData.h"
#include "chem/LanguageHelpers.h"

#include <algorithm>

namespace {

// Pairs of a current spelling and the one it replaced; a pair may be a part
// of a name ("oxyde de"), so that the names built from it are covered too.
const QStringList& Current() {
    return BuiltInData::sublist(QStringLiteral("FormerNames"), QStringLiteral("LstFormerNames"), 0);
}

const QStringList& Former() {
    return BuiltInData::sublist(QStringLiteral("FormerNames"), QStringLiteral("LstFormerNames"), 1);
}

// The language code ("Ge", "Fr", "Br") of each pair.
const QStringList& Language() {
    return BuiltInData::sublist(QStringLiteral("FormerNames"), QStringLiteral("LstFormerNames"), 2);
}

QString LanguageCode(int langIndex) {
    static const QString codes[] = {QStringLiteral("Ge"), QStringLiteral("Fr"), QStringLiteral("Br")};
    return langIndex >= 0 && langIndex < 3 ? codes[langIndex] : QString();
}

void AddReplaced(QStringList& spellings, const QString& from, const QString& to) {
    const qsizetype count = spellings.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (spellings.at(i).contains(from)) {
            QString replaced = spellings.at(i);
            replaced.replace(from, to);
            if (!spellings.contains(replaced))
                spellings.append(replaced);
        }
    }
}

} // namespace

QStringList AcceptedSpellings(const QString& name, int langIndex) {
    QStringList spellings{name};
    const QStringList& current = Current();
    const QStringList& former = Former();
    const QStringList& language = Language();
    const QString code = LanguageCode(langIndex);
    const qsizetype pairs = std::min({current.size(), former.size(), language.size()});
    // Each pair is applied to every spelling found so far, so a name with two
    // mended parts is accepted with both, either or none of them mended.
    for (qsizetype i = 0; i < pairs; ++i) {
        if (language.at(i) != code)
            continue;
        AddReplaced(spellings, current.at(i), former.at(i));
        AddReplaced(spellings, former.at(i), current.at(i));
    }
    return spellings;
}

bool NameMatches(const QString& typed, const QString& name, int langIndex) {
    for (const QString& spelling : AcceptedSpellings(name, langIndex))
        if (typed == spelling || typed == CapitalizeFirst(spelling))
            return true;
    return false;
}
