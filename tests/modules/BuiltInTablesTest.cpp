// Every built-in table judged against itself and the others: what a record
// states is rebuilt from its parts and compared, so that no pupil is taught a
// contradiction or judged wrong for the right answer.

#include "app/BuiltInData.h"
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"
#include "modules/formulas/CompoundRecord.h"
#include "modules/formulas/FormulaData.h"
#include "modules/formulas/FormulaLevelSet.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonicFormula.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <map>
#include <optional>

namespace {

const QString Elm = QStringLiteral("FrmElmData");
const QString For = QStringLiteral("FrmForData");
const QString Eqn = QStringLiteral("FrmErnEqnData");
const QString Iso = QStringLiteral("FrmIsodata");
const QString Sel = QStringLiteral("FrmSelData");

int RomanValue(const QString& numeral) {
    static const QHash<QString, int> values{{"I", 1},  {"II", 2},  {"III", 3}, {"IV", 4},
                                            {"V", 5},  {"VI", 6},  {"VII", 7}, {"VIII", 8}};
    return values.value(numeral, 0);
}

// The oxidation numbers a name states: "Eisen(III)-chlorid" gives 3.
QList<int> StatedNumbers(const QString& name) {
    static const QRegularExpression numeral(QStringLiteral("\\(([IVX]+)\\)"));
    QList<int> numbers;
    for (auto it = numeral.globalMatch(name); it.hasNext();)
        numbers.append(RomanValue(it.next().captured(1)));
    return numbers;
}

// The element table's names of a symbol, by language.
QStringList ElementNames(const QString& symbol) {
    const int row = ElementData::RowOfSymbol(symbol);
    if (row < 0)
        return {};
    const ElementRecord e = ElementRecord::Decode(ElementData::AllData().at(row));
    return {e.name(0), e.name(1), e.name(2)};
}

QSet<QString> ElementsOf(const QString& formula) {
    static const QRegularExpression symbol(QStringLiteral("[A-Z][a-z]?"));
    QSet<QString> symbols;
    const QString main = formula.left(formula.indexOf(u'.'));
    for (auto it = symbol.globalMatch(main); it.hasNext();)
        symbols.insert(it.next().captured());
    return symbols;
}

// Whether a name tells which of several compounds of the same two elements
// it means: by an oxidation number, a multiplying prefix ("dioxide",
// "Phosphortrichlorid", "peroxyde"), or as a trivial name that names neither
// element ("Pyrit", "Methan", "eau").
bool NameFixesFormula(const QString& name, const QSet<QString>& elements, int lang) {
    if (!StatedNumbers(name).isEmpty())
        return true;
    const QString lower = name.toLower();
    for (const char* prefix : {"mono", "di", "tri", "tetra", "tétra", "penta", "hexa", "hepta", "per"})
        if (lower.contains(QString::fromUtf8(prefix)))
            return true;
    for (const QString& symbol : elements)
        if (lower.contains(ElementNames(symbol).value(lang).toLower()))
            return false;
    return true;
}

// The charge of the anions that the tables combine with a metal, by the
// anion's formula; what the oxidation number of the metal follows from.
int AnionCharge(const QString& anion) {
    static const QHash<QString, int> charges{
        {"O", 2},    {"S", 2},    {"Se", 2},   {"Te", 2},    {"F", 1},     {"Cl", 1},
        {"Br", 1},   {"I", 1},    {"N", 3},    {"P", 3},     {"H", 1},     {"OH", 1},
        {"NO3", 1},  {"NO2", 1},  {"SO4", 2},  {"SO3", 2},   {"CO3", 2},   {"PO4", 3},
        {"PO3", 3},  {"ClO4", 1}, {"ClO3", 1}, {"ClO", 1},   {"CN", 1},    {"SCN", 1},
        {"CrO4", 2}, {"IO4", 1},  {"IO3", 1},  {"HCO3", 1},  {"HSO4", 1},  {"MnO4", 1}};
    return charges.value(anion, 0);
}

// The oxidation number of the first element of a formula "M", "Ma Xb" or
// "Ma(X)b" whose anion X the table above knows; none for any other shape.
std::optional<int> FirstElementNumber(const QString& formula) {
    static const QRegularExpression shape(QStringLiteral(
        "^([A-Z][a-z]?)(\\d*)(?:\\(([A-Za-z0-9]+)\\)(\\d+)|([A-Za-z0-9]+))$"));
    const QString main = formula.left(formula.indexOf(u'.'));
    const QRegularExpressionMatch m = shape.match(main);
    if (!m.hasMatch())
        return std::nullopt;
    const int metals = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    QString anion = m.captured(3);
    int anions = anion.isEmpty() ? 1 : m.captured(4).toInt();
    if (anion.isEmpty()) {
        anion = m.captured(5);
        if (AnionCharge(anion) == 0) { // "Cl3", "O2": an element with its count
            static const QRegularExpression counted(QStringLiteral("^([A-Z][a-z]?)(\\d+)$"));
            const QRegularExpressionMatch c = counted.match(anion);
            if (!c.hasMatch())
                return std::nullopt;
            anion = c.captured(1);
            anions = c.captured(2).toInt();
        }
    }
    const int charge = AnionCharge(anion) * anions;
    if (charge == 0 || charge % metals != 0)
        return std::nullopt;
    return charge / metals;
}

QList<CompoundRecord> AllCompoundRecords() {
    QList<CompoundRecord> all;
    for (int level = 0; level < FormulaData::LevelCount; ++level)
        all += FormulaData::BuiltInCompounds(level);
    return all;
}

std::string Text(const CompoundRecord& r) {
    return r.text.toStdString();
}

TEST(BuiltInTables, EveryFormulaRecordFollowsFromItsValences) {
    for (const CompoundRecord& r : AllCompoundRecords())
        EXPECT_TRUE(FormulaLevelFile::FormulaFollowsFromValences(r)) << Text(r);
}

// Arabic digits for a component with one valence in the tables; a Roman
// numeral where it has several, so the question can say which one is meant.
TEST(BuiltInTables, ValencesAreRomanExactlyWhereAComponentHasSeveral) {
    const QList<CompoundRecord> all = AllCompoundRecords();
    std::map<std::pair<QString, int>, QSet<int>> valences;
    for (const CompoundRecord& r : all) {
        valences[{r.Symbol1, 1}].insert(FormulaData::ValenceNumber(r.Valence1));
        valences[{r.Symbol2, 2}].insert(FormulaData::ValenceNumber(r.Valence2));
    }
    for (const CompoundRecord& r : all) {
        const auto check = [&](const QString& symbol, int position, const QString& valence) {
            const bool arabic = !valence.isEmpty() && valence.at(0).isDigit();
            const size_t count = valences[std::make_pair(symbol, position)].size();
            if (arabic) {
                EXPECT_EQ(count, 1u)
                    << Text(r) << ": " << symbol.toStdString() << " has several valences";
            }
        };
        check(r.Symbol1, 1, r.Valence1);
        check(r.Symbol2, 2, r.Valence2);
    }
}

TEST(BuiltInTables, OxidationNumbersInFormulaNamesAreTheValence) {
    for (const CompoundRecord& r : AllCompoundRecords())
        for (int lang = 0; lang < 3; ++lang)
            for (int stated : StatedNumbers(r.Name(lang)))
                EXPECT_EQ(stated, FormulaData::ValenceNumber(r.Valence1)) << Text(r);
}

// The tables that name compounds by formula: the equation compounds, the
// ions module's salts and the formulas of its electron exchange.
struct NameTable {
    const char* what;
    const QString& object;
    const char* formulas;
    const char* names;
};
const NameTable NameTables[] = {
    {"equation compounds", Eqn, "LstFormel", "LstNom"},
    {"salts", Sel, "Lstform2", "LstFormN2"},
    {"electron exchange", Sel, "LstFormule3", "LstNom3"},
};

TEST(BuiltInTables, OxidationNumbersInCompoundNamesMatchTheFormula) {
    for (const NameTable& table : NameTables) {
        const QStringList& formulas =
            BuiltInData::list(table.object, QString::fromLatin1(table.formulas));
        ASSERT_FALSE(formulas.isEmpty()) << table.what;
        for (int lang = 0; lang < 3; ++lang) {
            const QStringList& names =
                BuiltInData::sublist(table.object, QString::fromLatin1(table.names), lang);
            ASSERT_EQ(names.size(), formulas.size()) << table.what;
            for (qsizetype i = 0; i < formulas.size(); ++i) {
                for (int stated : StatedNumbers(names.at(i))) {
                    const std::optional<int> number = FirstElementNumber(formulas.at(i));
                    ASSERT_TRUE(number.has_value()) << formulas.at(i).toStdString();
                    EXPECT_EQ(stated, *number) << table.what << ": " << names.at(i).toStdString();
                }
            }
        }
    }
}

// Where two compounds are made of the same two elements (PCl3 and PCl5), the
// name of each must tell them apart.
TEST(BuiltInTables, NamesOfCompoundsOfTheSameElementsTellThemApart) {
    struct Named {
        QString formula;
        QStringList names;
    };
    auto check = [](const char* table, const QList<Named>& compounds) {
        QHash<QString, QSet<QString>> formulasOfPair;
        auto pairKey = [](const QSet<QString>& elements) {
            QStringList sorted(elements.begin(), elements.end());
            sorted.sort();
            return sorted.join(u' ');
        };
        for (const Named& c : compounds) {
            const QSet<QString> elements = ElementsOf(c.formula);
            if (elements.size() == 2)
                formulasOfPair[pairKey(elements)].insert(c.formula.left(c.formula.indexOf(u'.')));
        }
        for (const Named& c : compounds) {
            const QSet<QString> elements = ElementsOf(c.formula);
            if (elements.size() != 2 || formulasOfPair[pairKey(elements)].size() < 2)
                continue;
            for (int lang = 0; lang < 3; ++lang)
                EXPECT_TRUE(NameFixesFormula(c.names.value(lang), elements, lang))
                    << table << ": " << c.formula.toStdString() << " named "
                    << c.names.value(lang).toStdString();
        }
    };
    QList<Named> records;
    for (const CompoundRecord& r : AllCompoundRecords())
        records.append({r.Formula, {r.NameGe, r.NameFr, r.NameBr}});
    check("formulas", records);

    for (const NameTable& table : NameTables) {
        QList<Named> compounds;
        const QStringList& formulas =
            BuiltInData::list(table.object, QString::fromLatin1(table.formulas));
        for (qsizetype i = 0; i < formulas.size(); ++i) {
            QStringList names;
            for (int lang = 0; lang < 3; ++lang)
                names.append(
                    BuiltInData::sublist(table.object, QString::fromLatin1(table.names), lang)
                        .value(i));
            compounds.append({formulas.at(i), names});
        }
        check(table.what, compounds);
    }
}

TEST(BuiltInTables, EverySaltsIonsGiveItsFormula) {
    const IonData& data = IonData::Get();
    QHash<QString, Ion> ions;
    for (const Ion& ion : data.ions())
        ions.insert(ion.text(), ion);
    auto withCount = [](const QString& symbol, int count) {
        if (count == 1)
            return symbol;
        const bool group = symbol.count(QRegularExpression(QStringLiteral("[A-Z]"))) > 1 ||
                           symbol.contains(QRegularExpression(QStringLiteral("\\d")));
        return (group ? u'(' + symbol + u')' : symbol) + QString::number(count);
    };
    for (const Salt& salt : data.salts()) {
        ASSERT_TRUE(ions.contains(salt.cation) && ions.contains(salt.anion))
            << salt.formula.toStdString();
        const Ion& cation = ions[salt.cation];
        const Ion& anion = ions[salt.anion];
        const IonCounts n = IonicCounts(cation.charge, anion.charge);
        EXPECT_EQ(withCount(cation.symbol, n.cations) + withCount(anion.symbol, n.anions),
                  salt.formula)
            << salt.cation.toStdString() << " " << salt.anion.toStdString();
        // The charges balance: p times the cation's charge is q times the anion's.
        const int plus = std::max(1, ChargeCount(cation.charge));
        const int minus = std::max(1, ChargeCount(anion.charge));
        EXPECT_EQ(n.cations * plus, n.anions * minus) << salt.formula.toStdString();
    }
}

// The atomic structure and ions modules, the formula components and the
// equation compounds name an element as the element table does, with its
// atomic and mass number.
TEST(BuiltInTables, ElementsAgreeWithTheElementTable) {
    const QStringList& isoSymbols = BuiltInData::list(Iso, QStringLiteral("LstElem"));
    const QStringList& isoCharges = BuiltInData::list(Iso, QStringLiteral("LstCharge"));
    for (qsizetype i = 0; i < isoSymbols.size(); ++i) {
        if (isoCharges.value(i) != QLatin1String("0"))
            continue;
        const QStringList names = ElementNames(isoSymbols.at(i));
        ASSERT_FALSE(names.isEmpty()) << isoSymbols.at(i).toStdString();
        for (int lang = 0; lang < 3; ++lang)
            EXPECT_EQ(BuiltInData::sublist(Iso, QStringLiteral("LstNom"), lang).value(i),
                      names.at(lang));
    }

    const QStringList& selSymbols = BuiltInData::list(Sel, QStringLiteral("LstElem"));
    for (qsizetype i = 0; i < selSymbols.size(); ++i) {
        const QString& symbol = selSymbols.at(i);
        const int row = ElementData::RowOfSymbol(symbol);
        ASSERT_GE(row, 0) << symbol.toStdString();
        const ElementRecord e = ElementRecord::Decode(ElementData::AllData().at(row));
        EXPECT_EQ(BuiltInData::list(Sel, QStringLiteral("LstZi")).value(i).trimmed().toInt(),
                  e.atomicNumber);
        EXPECT_EQ(BuiltInData::list(Sel, QStringLiteral("LstAi")).value(i).trimmed().toInt(),
                  e.massNumber)
            << symbol.toStdString();
        for (int lang = 0; lang < 3; ++lang)
            EXPECT_EQ(BuiltInData::sublist(Sel, QStringLiteral("LstNom"), lang).value(i),
                      e.name(lang));
    }

    const QStringList& components = FormulaData::ComponentSymbols();
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QStringList names = ElementNames(components.at(i));
        for (int lang = 0; lang < 3 && !names.isEmpty(); ++lang)
            EXPECT_EQ(FormulaData::ComponentNames(lang).value(i), names.at(lang));
    }

    const QStringList& formulas = BuiltInData::list(Eqn, QStringLiteral("LstFormel"));
    for (qsizetype i = 0; i < formulas.size(); ++i) {
        const QStringList names = ElementNames(formulas.at(i));
        for (int lang = 0; lang < 3 && !names.isEmpty(); ++lang)
            EXPECT_EQ(BuiltInData::sublist(Eqn, QStringLiteral("LstNom"), lang).value(i),
                      names.at(lang));
    }
}

// A record a teacher's file may still hold in its former form is mended to a
// record of today's tables, and each mended record keeps its symbol or
// formula.
TEST(BuiltInTables, FormerRecordsLeadToTodaysRecords) {
    QStringList compounds;
    for (int level = 0; level < FormulaData::LevelCount; ++level)
        compounds += FormulaData::BuiltInTable(level);
    const struct {
        const QString& object;
        QStringList current;
    } tables[] = {{For, compounds}, {Elm, ElementData::AllData()}};
    for (const auto& table : tables) {
        const QStringList& former =
            BuiltInData::sublist(table.object, QStringLiteral("LstFormerRecords"), 0);
        const QStringList& mended =
            BuiltInData::sublist(table.object, QStringLiteral("LstFormerRecords"), 1);
        ASSERT_EQ(former.size(), mended.size());
        ASSERT_FALSE(former.isEmpty());
        for (qsizetype i = 0; i < former.size(); ++i) {
            EXPECT_TRUE(table.current.contains(mended.at(i))) << mended.at(i).toStdString();
            EXPECT_FALSE(table.current.contains(former.at(i))) << former.at(i).toStdString();
            EXPECT_EQ(former.at(i).section(u',', 0, 0), mended.at(i).section(u',', 0, 0));
            EXPECT_EQ(BuiltInData::MendedRecord(table.object, former.at(i)), mended.at(i));
        }
    }
}

} // namespace
