/*
 * Draws one formula exercise and judges the pupil's answer to it. Draw re-reads the default
 * level-set file, then takes a due item or a random record of the current level, resolves the
 * component names and builds the question into drawn_. Check, BuildFormulaQuestion and Solution
 * all read drawn_, so Draw must run first. Check judges symbols, valences, formula and, when
 * asked, the name, and Corrected applies the judged items to the answer. Solution then derives the
 * crossed and simplified valences from the shown answer.
 */
#include "modules/formulas/FormulaExercise.h"

#include "app/FileMessages.h"
#include "app/NumberText.h"
#include "app/PracticeRun.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "chem/NameMatch.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Rows of the module's text table.
enum Row {
    // Indexes into the module's text table. Rows 13 and 14 are not used here.
    SymbolOf = 0,
    Is = 1,
    SymbolsTitle = 2,
    ValenceFor = 3,
    ValenceIs = 4,
    ValencesTitle = 5,
    FormulaIs = 6,
    FormulaTitle = 7,
    NameIs = 8,
    NameTitle = 9,
    GroupWord = 10,
    GroupArticle = 11,
    ElementArticle = 12,
    ExceptionNote = 15,
    Question = 16,
    QuestionGroupWord = 17,
    QuestionGroupArticle = 18,
    QuestionElementArticle = 19,
    QuestionAnd = 20,
    QuestionEnd = 21,
    MaxQuestion = 22,
    MaxQuestionEnd = 23,
};

// Clamping keeps an out-of-range level from indexing past the level lists.
int LevelOf(const AppState& state) {
    return std::clamp(state.LevelIndex, 0, FormulaLevelSet::LevelCount - 1);
}

// Maps a random value in [0, 1) to an index. Example: 0.73 with n=4 gives floor(2.92) = 2; a value
// of 1.0 would give 4, clamped to 3; n=0 gives 0.
int IndexOf(double random, int n) {
    const int i = static_cast<int>(std::floor(random * n));
    return std::clamp(i, 0, std::max(0, n - 1));
}

} // namespace

// Divides by 2 and by 3 at most once each. Example: (2,2) gives (1,1), and (6,3) keeps 6 and 3
// past the even test, then gives (2,1).
std::pair<int, int> SimplifyValences(int k, int m) {
    if (k % 2 == 0 && m % 2 == 0) {
        k /= 2;
        m /= 2;
    }
    if (k % 3 == 0 && m % 3 == 0) {
        k /= 3;
        m /= 3;
    }
    return {k, m};
}

// Two arrows that cross between the symbols, each a long shaft plus three short strokes forming
// its head. The offsets grow by 8 pixels per character. Example: "Cu" and "O" give h = 62 and o =
// 8.
QList<QLine> CrossingArrowLines(const QString& symbolA, const QString& symbolB) {
    const int h = 8 * static_cast<int>(symbolB.size()) + 54;
    const int o = 8 * static_cast<int>(symbolA.size()) - 8;
    return {
        QLine(0, 16, h, 3),        QLine(h - 3, 2, h, 3), QLine(h - 2, 5, h, 3),
        QLine(h - 3, 2, h - 2, 6), QLine(56, 16, o, 3),   QLine(o, 5, o, 2),
        QLine(o + 3, 4, o, 2),     QLine(o, 5, o + 3, 1),
    };
}

// lists_ is held by reference, so the level set must outlive this exercise.
FormulaExercise::FormulaExercise(AppState& state, Services& services, FormulaLevelSet& lists)
    : state_(state), services_(services), lists_(lists) {}

QString FormulaExercise::Text(int row) const {
    return FormulaData::Texts().text(state_, row);
}

// None means no data folder or no file; Read means the file was loaded into lists_; Refused means
// the fault was shown to the pupil.
FormulaExercise::DefaultSet FormulaExercise::ReadDefaultLevelSet() {
    if (state_.DataFolder.isEmpty())
        return DefaultSet::None;
    const QString path = FormulaLevelFile::DefaultPath(state_.DataFolder);
    if (!QFileInfo::exists(path))
        return DefaultSet::None;
    FaultyLine fault;
    int mended = 0;
    if (FormulaLevelFile::ReadLevelSetFile(path, lists_, &fault, &mended) ==
        FormulaLevelFile::ReadStatus::Ok) {
        // Said once: the set is read again before every exercise.
        if (mended > 0 && !mendedTold_) {
            // The flag belongs to this exercise object, so the notice appears once per exercise
            // object, however often Draw re-reads the file.
            mendedTold_ = true;
            ShowMendedRecords(services_.host, state_.LangIndex, path, mended);
        }
        return DefaultSet::Read;
    }
    ShowRefusedFile(services_.host, state_.LangIndex, fault);
    return DefaultSet::Refused;
}

const FormulaDrawn& FormulaExercise::Draw() {
    const DefaultSet read = ReadDefaultLevelSet();
    // Reseeded on every draw, after reading the file, so each exercise starts from the clock.
    services_.random.seedFromClock();

    drawn_ = FormulaDrawn{};
    drawn_.levelFileRead = read == DefaultSet::Read;
    drawn_.levelFileRefused = read == DefaultSet::Refused;
    const QStringList& records = LevelRecords();
    // Address comparison: true exactly when LevelRecords fell back to the built-in table because
    // the working level is empty.
    drawn_.fromBuiltIn = &records != &lists_.list(LevelOf(state_));
    const int n = static_cast<int>(records.size());
    drawn_.index = -1;
    // A due item the level no longer holds (its set changed) is passed over.
    while (drawn_.index < 0) {
        const auto due = TakeDueItem(state_);
        if (!due)
            break;
        for (int i = 0; i < n && drawn_.index < 0; ++i)
            if (CompoundRecord::FromText(records.at(i)).Formula == *due)
                drawn_.index = i;
    }
    if (drawn_.index < 0)
        drawn_.index = IndexOf(services_.random.next(), n);
    drawn_.record = CompoundRecord::FromText(n > 0 ? records.at(drawn_.index) : QString());
    drawn_.name = drawn_.record.Name(state_.LangIndex);
    drawn_.component1Name = FormulaData::ComponentName(drawn_.record.Symbol1, state_.LangIndex);
    drawn_.component2Name = FormulaData::ComponentName(drawn_.record.Symbol2, state_.LangIndex);
    // Order 1 puts component 1 first in the question; order 0 puts component 2 first.
    const int order = IndexOf(services_.random.next(), 2);
    drawn_.symbol1First = order == 1;
    drawn_.question = BuildFormulaQuestion(order);
    return drawn_;
}

const QStringList& FormulaExercise::LevelRecords() const {
    // A level the editor emptied (and nobody wrote back yet) is drawn from its
    // built-in table, as writing the set would refill it.
    const int level = LevelOf(state_);
    const QStringList& working = lists_.list(level);
    return working.isEmpty() ? FormulaData::BuiltInTable(level) : working;
}

// Formulas in record order, the same key Draw uses to find a due item.
QStringList FormulaExercise::LevelItems() const {
    QStringList items;
    for (const QString& record : LevelRecords())
        items << CompoundRecord::FromText(record).Formula;
    return items;
}

QString FormulaExercise::FieldName(FormulaField field) {
    return FieldNameIn(FormulaFieldNames, static_cast<int>(field));
}

// The article depends on whether the name contains the question's group word. A valence that
// NumberValue reads as 0, such as a Roman numeral, is spelled out in the question. Example: "IV"
// gives " (in dieser Verbindung IV-wertig)" in German and "(IV)" otherwise.
QString FormulaExercise::QuestionPart(const QString& name, const QString& valence) const {
    const QString article = name.contains(Text(QuestionGroupWord)) ? Text(QuestionGroupArticle)
                                                                   : Text(QuestionElementArticle);
    QString remark;
    // A Roman valence (no number) is stated, since the component has several.
    if (NumberValue(valence) == 0) {
        remark = state_.LangIndex == 0 ? QStringLiteral(" (in dieser Verbindung ") + valence +
                                             QStringLiteral("-wertig)")
                                       : u'(' + valence + u')';
    }
    return article + name + remark;
}

// From level 3 up, the question gives only the compound's name. Example: with order 1, it reads
// Question + part1 + QuestionAnd + part2 + QuestionEnd.
QString FormulaExercise::BuildFormulaQuestion(int order) const {
    if (state_.LevelIndex >= 3)
        return Text(MaxQuestion) + drawn_.name + Text(MaxQuestionEnd);
    const QString part1 = QuestionPart(drawn_.component1Name, drawn_.record.Valence1);
    const QString part2 = QuestionPart(drawn_.component2Name, drawn_.record.Valence2);
    const bool first1 = order == 1;
    return Text(Question) + (first1 ? part1 : part2) + Text(QuestionAnd) +
           (first1 ? part2 : part1) + Text(QuestionEnd);
}

QString FormulaExercise::CheckArticle(const QString& name) const {
    return name.contains(Text(GroupWord)) ? Text(GroupArticle) : Text(ElementArticle);
}

// Each separator is tried in turn, and the text splits at that separator's first occurrence.
// Example: "A or B" gives {"A", "B"}; a name without any separator stays whole.
QStringList FormulaExercise::NameAlternatives(const QString& fullName) {
    QStringList alternatives{fullName};
    for (const QString& separator :
         {QStringLiteral(" oder "), QStringLiteral(" ou "), QStringLiteral(" or ")}) {
        const qsizetype at = fullName.indexOf(separator);
        if (at >= 0)
            alternatives = {fullName.left(at), fullName.mid(at + separator.size())};
    }
    return alternatives;
}

JudgedItems FormulaExercise::Check(const FormulaAnswer& answer) const {
    const CompoundRecord& r = drawn_.record;
    const QString& s1 = r.Symbol1;
    const QString& s2 = r.Symbol2;
    const QString& n1 = drawn_.component1Name;
    const QString& n2 = drawn_.component2Name;
    const int v1 = FormulaData::ValenceNumber(r.Valence1);
    const int v2 = FormulaData::ValenceNumber(r.Valence2);
    auto field = [](FormulaField f) { return static_cast<int>(f); };

    JudgedItems items;
    auto symbolWrong = [&](FormulaField box, const QString& symbol, const QString& name) {
        items.push_back(WrongItem(field(box),
                                  Text(SymbolOf) + CheckArticle(name) + name + Text(Is) + symbol +
                                      PunctuationMark(state_, u'!'),
                                  Text(SymbolsTitle), symbol));
    };

    // 1. Symbols, in either order.
    const QString& a = answer[FormulaField::Symbol1];
    const QString& b = answer[FormulaField::Symbol2];
    // These hold the symbol each box shows after correction; the valence checks below follow them,
    // not the pupil's raw input.
    QString box1 = a;
    QString box2 = b;
    // Both symbols right, in either order: no correction is needed.
    if ((a == s1 && b == s2) || (a == s2 && b == s1)) {
        items.push_back(RightItem(field(FormulaField::Symbol1)));
        items.push_back(RightItem(field(FormulaField::Symbol2)));
    } else if (a == s1 || a == s2) {
        items.push_back(RightItem(field(FormulaField::Symbol1)));
        const bool other1 = a == s2;
        box2 = other1 ? s1 : s2;
        symbolWrong(FormulaField::Symbol2, box2, other1 ? n1 : n2);
    } else if (b == s1 || b == s2) {
        const bool other1 = b == s2;
        box1 = other1 ? s1 : s2;
        symbolWrong(FormulaField::Symbol1, box1, other1 ? n1 : n2);
        items.push_back(RightItem(field(FormulaField::Symbol2)));
    } else {
        // Neither box is right, so both boxes take the record's order.
        box1 = s1;
        box2 = s2;
        symbolWrong(FormulaField::Symbol1, s1, n1);
        symbolWrong(FormulaField::Symbol2, s2, n2);
    }

    // 2. Valences, under the symbols the boxes now hold: exactly one per box.
    bool judged1 = false;
    bool judged2 = false;
    auto valence = [&](FormulaField box, const QString& text, int expected, const QString& name) {
        bool& judged = box == FormulaField::Valence1 ? judged1 : judged2;
        if (judged)
            return;
        judged = true;
        // The expected value comes from ValenceNumber, so a Roman field is expected as its number;
        // the correction shows it in digits.
        if (NumberValue(text) == expected) {
            items.push_back(RightItem(field(box)));
            return;
        }
        items.push_back(WrongItem(field(box),
                                  Text(ValenceFor) + CheckArticle(name) + name + Text(ValenceIs) +
                                      QString::number(expected) + PunctuationMark(state_, u'!'),
                                  Text(ValencesTitle), QString::number(expected)));
    };
    // The order of these four calls decides which expected valence a box gets when both symbols
    // match.
    if (box1 == s1)
        valence(FormulaField::Valence1, answer[FormulaField::Valence1], v1, n1);
    if (box2 == s1)
        valence(FormulaField::Valence2, answer[FormulaField::Valence2], v1, n1);
    if (box2 == s2)
        valence(FormulaField::Valence2, answer[FormulaField::Valence2], v2, n2);
    if (box1 == s2)
        valence(FormulaField::Valence1, answer[FormulaField::Valence1], v2, n2);

    // 3. Formula.
    if (answer[FormulaField::Formula] == r.Formula)
        items.push_back(RightItem(field(FormulaField::Formula)));
    else
        items.push_back(WrongItem(field(FormulaField::Formula),
                                  Text(FormulaIs) + r.Formula + PunctuationMark(state_, u'!'),
                                  Text(FormulaTitle), r.Formula));

    // 4. Name, below level max. The correction shows the name capitalised, so
    // that form of an accepted name is accepted too.
    if (AsksName()) {
        bool right = false;
        // An empty name is never right; otherwise any single alternative that matches is enough.
        if (!answer[FormulaField::Name].isEmpty()) {
            for (const QString& alternative : NameAlternatives(drawn_.name))
                right =
                    right || NameMatches(answer[FormulaField::Name], alternative, state_.LangIndex);
        }
        if (right)
            items.push_back(RightItem(field(FormulaField::Name)));
        else
            items.push_back(WrongItem(field(FormulaField::Name),
                                      Text(NameIs) + drawn_.name + PunctuationMark(state_, u'!'),
                                      Text(NameTitle), CapitalizeFirst(drawn_.name)));
    }
    return items;
}

// The answer is taken by value; each judged item is applied in order, and the copy is returned.
FormulaAnswer FormulaExercise::Corrected(FormulaAnswer answer, const JudgedItems& items) {
    for (const JudgedItem& item : items)
        answer.Correct(item);
    return answer;
}

// Built from the answer as shown, after corrections, so the working matches what the pupil sees.
// Each valence is crossed to the other symbol before simplifying. Example: valences "2" and "4"
// become exchanged "4" and "2", simplified to 2 and 1.
FormulaSolution FormulaExercise::Solution(const FormulaAnswer& shown) const {
    FormulaSolution s;
    s.symbol1 = shown[FormulaField::Symbol1];
    s.symbol2 = shown[FormulaField::Symbol2];
    s.valence1 = shown[FormulaField::Valence1];
    s.valence2 = shown[FormulaField::Valence2];
    s.exchanged1 = shown[FormulaField::Valence2];
    s.exchanged2 = shown[FormulaField::Valence1];
    const auto [k, m] = SimplifyValences(IntegerValue(shown[FormulaField::Valence2]),
                                         IntegerValue(shown[FormulaField::Valence1]));
    s.simplified1 = QString::number(k);
    s.simplified2 = QString::number(m);
    s.formula = shown[FormulaField::Formula];
    // A record whose order field reads as 0 is an exception to the ordering rules and gets the
    // note.
    if (IntegerValue(drawn_.record.RegularOrder) == 0)
        s.exceptionNote = Text(ExceptionNote);
    s.name = CapitalizeFirst(drawn_.name);
    return s;
}
