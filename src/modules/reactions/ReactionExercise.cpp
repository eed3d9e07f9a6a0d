/*
 * Runs the reaction-types exercise without widgets. Draw picks an equation for the level, first
 * from due practice items, parses it and words it as a sentence. The Check methods then judge each
 * dialog's answers against drawn_ and equation_ and return judged items. The ion and
 * simplified-equation checks recompute the ion slots from equation_ on every call through
 * IonicEquation. Draw must run before any Check or Text call that reads the drawn type. The static
 * field-name functions map field numbers to the names stored in the item history.
 */
#include "modules/reactions/ReactionExercise.h"
#include "chem/EquationRows.h"

#include "app/NumberText.h"
#include "app/PracticeRun.h"
#include "app/TextTable.h"
#include "chem/EquationData.h"
#include "chem/EquationParser.h"
#include "chem/LanguageHelpers.h"
#include "modules/reactions/ReactionData.h"

#include <algorithm>

namespace {

const TextTable& TipTexts() {
    static const TextTable table(QStringLiteral("FrmTipData"));
    return table;
}

// Rows of the module text table.
enum TipRow {
    RowTypeIs = 11,
    RowFormulaIs = 14,
    RowNoIons = 20,
    RowStop = 21,
    RowCationCount = 22,
    RowCation = 23,
    RowAnionCount = 24,
    RowAnion = 25,
    RowFactorIs = 30,
    RowNotPart = 31,
    RowPart = 32,
    RowIs = 33,
    RowReactionType = 34,
};

// The parts of a word equation "A + B -> C" or "A + B -> C + D". The hyphens
// inside a part stand before the first " + " or after the arrow, so the
// arrow is the first "->" after the first " + ".
QStringList WordEquationParts(const QString& text) {
    QStringList parts;
    const qsizetype plus = text.indexOf(QStringLiteral(" + "));
    if (plus < 0)
        return {text.trimmed()};
    parts.append(text.left(plus));
    const QString rest = text.mid(plus + 3);
    const qsizetype arrow = rest.indexOf(QStringLiteral(" -> "));
    if (arrow < 0) {
        parts.append(rest);
    } else {
        parts.append(rest.left(arrow));
        const QString products = rest.mid(arrow + 4);
        const qsizetype second = products.indexOf(QStringLiteral(" + "));
        if (second < 0) {
            parts.append(products);
        } else {
            parts.append(products.left(second));
            parts.append(products.mid(second + 3));
        }
    }
    for (QString& p : parts)
        p = p.trimmed();
    return parts;
}

// Exact comparison of the parsed value with the integer.
bool IsNumber(const QString& text, int value) {
    return NumberValue(text) == static_cast<double>(value);
}

} // namespace

ReactionExercise::ReactionExercise(AppState& state, Services& services)
    : state_(state), services_(services), steps_(state) {}

int ReactionExercise::DrawnRowCount(int level) {
    // Levels outside 0 to 3 are treated as the nearest one.
    switch (std::clamp(level, 0, 3)) {
    case 0:
        // Types 0 to 3 only: the easy level offers no other type to choose.
        return 47;
    case 1:
        return 177;
    case 2:
        return 346;
    default:
        // Size minus one, so the last level-max row is never drawn.
        return static_cast<int>(ReactionData::Get().levelMaxEquations().size()) - 1;
    }
}

int ReactionExercise::TypeOptionCount(int level) {
    // Levels below 0 act as level 0 and levels above 1 as the maximum, so any int is accepted.
    return level <= 0 ? 4 : level == 1 ? 6 : ReactionData::TypeCount;
}

int ReactionExercise::TypeFrameHeight(int level) {
    return level <= 0 ? 1815 : level == 1 ? 2535 : 3975;
}

QString ReactionExercise::Text(int row) const {
    return TipTexts().text(state_, row);
}

QStringList ReactionExercise::LevelItems() const {
    const int level = std::clamp(state_.LevelIndex, 0, 3);
    QStringList items;
    // The same row range Draw uses, so every item listed can be drawn and vice versa.
    for (int row = 0; row < DrawnRowCount(level); ++row)
        items << LevelEquation(level, row).equation;
    return items;
}

const TypedEquation& ReactionExercise::LevelEquation(int level, int row) {
    const ReactionData& data = ReactionData::Get();
    return level == 3 ? data.levelMaxEquations().at(row) : data.equations().at(row);
}

const ReactionDrawn& ReactionExercise::Draw() {
    services_.random.seedFromClock();
    const int level = std::clamp(state_.LevelIndex, 0, 3);
    const int n = DrawnRowCount(level);
    int row = -1;
    // A due item matching no equation of the level is passed over and the next one is taken, until
    // one matches or none is left.
    while (row < 0) {
        const auto due = TakeDueItem(state_);
        if (!due)
            break;
        for (int r = 0; r < n && row < 0; ++r)
            if (LevelEquation(level, r).equation == *due)
                row = r;
    }
    if (row < 0)
        row = std::clamp(static_cast<int>(services_.random.next() * n), 0, n - 1);
    const TypedEquation& typed = LevelEquation(level, row);
    drawn_ = ReactionDrawn{row, level == 3, typed.type, typed.equation, QString()};
    // Level max asks four steps (type, formulas, ions, simplified equation), the other levels the
    // first two.
    steps_.BeginExercise(drawn_.levelMax ? 4 : 2);
    ParsedEquation parsed;
    // Only a successful parse replaces equation_; the sentence below reads its names either way.
    if (ParseEquation(drawn_.equation, parsed, state_.LangIndex) == ParseError::None)
        equation_ = parsed;

    auto name = [this](int k) { return equation_.FormulaNames.at(static_cast<size_t>(k)); };
    // Types 4 and up have two products, so formula 3 is named as well.
    const bool twoProducts = drawn_.type >= 4;
    QString sentence;
    switch (state_.LangIndex) {
    case 0:
        sentence = name(0) + QStringLiteral(" reagiert mit ") +
                   (twoProducts ? GermanDative(name(1)) : name(1)) + QStringLiteral(" zu ") +
                   GermanDative(name(2));
        if (twoProducts)
            sentence += QStringLiteral(" und ") + GermanDative(name(3));
        break;
    case 1:
        sentence = FrenchArticle(state_, name(0), true) + QStringLiteral(" réagit avec ") +
                   FrenchArticle(state_, name(1), false) + QStringLiteral(" pour donner ") +
                   FrenchDu(state_, name(2));
        if (twoProducts)
            sentence += QStringLiteral(" et ") + FrenchDu(state_, name(3));
        break;
    default:
        sentence = CapitalizeFirst(name(0)) + QStringLiteral(" reacts with ") + name(1) +
                   QStringLiteral(" to give ") + name(2);
        if (twoProducts)
            sentence += QStringLiteral(" and ") + name(3);
        break;
    }
    drawn_.sentence = sentence + QLatin1Char('.');
    return drawn_;
}

JudgedItems ReactionExercise::CheckReactionType(int chosen) const {
    if (chosen == drawn_.type)
        return {RightItem(0)};
    JudgedItem wrong =
        WrongItem(0,
                  QStringLiteral("\u00f3") + Text(RowTypeIs) + QStringLiteral("\u00a5") +
                      TypeText() + PunctuationMark(state_, u'!'),
                  Text(RowReactionType));
    // Carries the right type as the option to show.
    wrong.correctionOption = drawn_.type;
    return {wrong};
}

QStringList ReactionExercise::FormulaLabels() const {
    QStringList labels;
    for (const QString& part : WordEquationParts(TypeText()))
        labels.append(CapitalizeFirst(part) + PunctuationMark(state_, u':'));
    return labels;
}

JudgedItems ReactionExercise::CheckTipFormulas(const SubstanceAnswer& typed) const {
    const QStringList labels = FormulaLabels();
    const QString title = EquationData::Text(state_, EquationRow::Stop);
    JudgedItems items;
    // Judges only as many rows as both the labels and the parsed formulas provide.
    const int rows = std::min(static_cast<int>(labels.size()), equation_.FormulaCount());
    for (int i = 0; i < rows; ++i) {
        const QString& formula = equation_.Formulas.at(static_cast<size_t>(i));
        // Exact string comparison, so case and spacing matter; rows past the four boxes are always
        // wrong.
        if (i < static_cast<int>(SubstanceFieldCount) &&
            typed.boxes.at(static_cast<size_t>(i)) == formula)
            items.push_back(RightItem(i));
        else
            items.push_back(WrongItem(i,
                                      labels.at(i) + QLatin1Char(' ') + Text(RowFormulaIs) +
                                          formula + PunctuationMark(state_, u'!'),
                                      title, formula));
    }
    return items;
}

// Coefficient 2 and "HCl" give "2 HCl:"; coefficient 1 gives "HCl:".
QString ReactionExercise::IonRowCaption(int j) const {
    return CountedText(equation_.Coefficients.at(static_cast<size_t>(j)),
                       equation_.Formulas.at(static_cast<size_t>(j))) +
           PunctuationMark(state_, u':');
}

JudgedItems ReactionExercise::CheckIonFormation(const IonFormationAnswer& boxes) const {
    const IonSlots particles = ionSlots();
    const QString stop = Text(RowStop);
    JudgedItems items;
    for (int j = 0; j < IonGridRows && j < equation_.FormulaCount(); ++j) {
        const QString& formula = equation_.Formulas.at(static_cast<size_t>(j));
        const auto entry = [&boxes, j](int column) -> const QString& {
            return boxes[IonField(j, column)];
        };
        // A substance without ions must show "/" in all four boxes and is judged as one item on
        // its row field, worth 6.
        if (!FormsIons(particles, j)) {
            const QString slash = QStringLiteral("/");
            const bool right = entry(CationCountColumn) == slash && entry(CationColumn) == slash &&
                               entry(AnionCountColumn) == slash && entry(AnionColumn) == slash;
            items.push_back(
                right ? RightItem(IonRowField(j), 6)
                      : WrongItem(IonRowField(j), formula + Text(RowNoIons), stop, slash, 6));
            continue;
        }
        const IonSlot& cation = particles.at(static_cast<size_t>(2 * j));
        const IonSlot& anion = particles.at(static_cast<size_t>(2 * j + 1));
        auto says = [&](int row, const QString& what) {
            return Text(row) + formula + Text(RowIs) + what + PunctuationMark(state_, u'!');
        };
        // Counts are compared by numeric value; the corrected text is the plain integer.
        auto count = [&](int column, int value, int row) {
            const QString text = QString::number(value);
            items.push_back(IsNumber(entry(column), value)
                                ? RightItem(IonField(j, column))
                                : WrongItem(IonField(j, column), says(row, text), stop, text));
        };
        // Particles are compared as exact strings such as "Cl-" or "Mg2+", each worth 2.
        auto particle = [&](int column, const QString& value, int row) {
            items.push_back(entry(column) == value
                                ? RightItem(IonField(j, column), 2)
                                : WrongItem(IonField(j, column), says(row, value), stop, value, 2));
        };
        // Item order per row: cation count, cation, anion count, anion.
        count(CationCountColumn, cation.count, RowCationCount);
        particle(CationColumn, cation.Particle(), RowCation);
        count(AnionCountColumn, anion.count, RowAnionCount);
        particle(AnionColumn, anion.Particle(), RowAnion);
    }
    return items;
}

std::vector<bool> ReactionExercise::EssentialSpecies() const {
    // Builds one flag per entry of species(), in the same order, so index k pairs with species box
    // k and with the selection vector.
    const IonSlots essential = EssentialSlots(ionSlots());
    std::vector<bool> out;
    for (const Species& s : species())
        out.push_back(IsEssential(essential, s));
    return out;
}

QString ReactionExercise::SimplifiedSolution() const {
    // The essential flags serve as the selection, and the factor is passed as its text.
    return SimplifiedEquation(EssentialSpecies(), QString::number(SimplificationFactor()));
}

JudgedItems ReactionExercise::CheckSimplifiedEquation(const std::vector<bool>& selected,
                                                      const QString& factorText) const {
    const QString stop = Text(RowStop);
    const int factor = SimplificationFactor();
    JudgedItems items;
    if (!IsNumber(factorText, factor)) {
        items.push_back(
            WrongItem(FactorField,
                      Text(RowFactorIs) + QString::number(factor) + PunctuationMark(state_, u'!'),
                      stop, QString::number(factor)));
    } else {
        // A right factor of 1 asks for nothing and earns nothing.
        items.push_back(RightItem(FactorField, factor != 1 ? 1 : 0));
    }
    // Species boxes use their index k as field, which stays below FactorField.
    const std::vector<Species> all = species();
    const std::vector<bool> essential = EssentialSpecies();
    for (size_t k = 0; k < all.size(); ++k) {
        // A missing selection entry counts as not chosen.
        const bool chosen = k < selected.size() && selected[k];
        const int field = static_cast<int>(k);
        if (chosen == essential[k]) {
            items.push_back(RightItem(field));
            continue;
        }
        // Chosen but not essential says the particle is not part; essential but not chosen says it
        // is.
        JudgedItem wrong = WrongItem(field, all[k].Particle() + Text(chosen ? RowNotPart : RowPart),
                                     stop, QString());
        // 1 means the box should be selected, 0 that it should not.
        wrong.correctionOption = essential[k] ? 1 : 0;
        items.push_back(wrong);
    }
    return items;
}

// Every type answer shares one name; the field number is ignored.
QString ReactionExercise::TypeFieldName(int) {
    return QStringLiteral("Type");
}

QString ReactionExercise::IonFieldName(int field) {
    constexpr const char* Columns[IonColumnCount] = {"CationCount", "Cation", "AnionCount",
                                                     "Anion"};
    // Fields from 16 up are whole rows: field 18 gives "NoIons3".
    if (field >= IonRowField(0))
        return QStringLiteral("NoIons%1").arg(field - IonRowField(0) + 1);
    // Field 5 is row 1, column 1: "Cation2".
    return QLatin1String(Columns[field % 4]) + QString::number(field / 4 + 1);
}

QString ReactionExercise::SimplifiedFieldName(int field) {
    if (field == FactorField)
        return QStringLiteral("Factor");
    // Species box 0 is "Species1".
    return QStringLiteral("Species%1").arg(field + 1);
}
