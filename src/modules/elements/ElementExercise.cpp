/*
 * Draws, judges and explains one element exercise from the active level set. Draw reloads the set
 * through LoadActiveSet each time, prefers a due item, then picks a random row and kind and stores
 * the result in drawn_. Asks, Check, Solution and Art all read drawn_, so they need a Draw first.
 * Check builds every judged item through one lambda with separate right and wrong weights.
 * Messages come from the module text table, some rows offset by a record value.
 */
#include "modules/elements/ElementExercise.h"

#include "app/FileMessages.h"
#include "app/NumberText.h"
#include "app/PracticeRun.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "chem/NameMatch.h"
#include "modules/elements/ElementData.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Text rows of the module table.
enum Row {
    SymbolFor = 0,
    Is = 1,
    SymbolTitle = 2,
    NameFor = 3,
    NameTitle = 4,
    // The offset leaves rows 5 to 8 for material types 0 to 3. IsA follows at 9.
    MaterialWord = 5, // + MaterialType
    IsA = 9,
    MaterialTitle = 10,
    // State values 0 to 2 use rows 11 to 13, before AtRoomTemperature at 14.
    StateWord = 11, // + StateOfMatter
    AtRoomTemperature = 14,
    StateTitle = 15,
    InPeriod = 16,
    PeriodEnd = 17,
    PeriodTitle = 18,
    InGroup = 19,
    GroupEnd = 20,
    GroupTitle = 21,
    InTransitionGroup = 22,
    // Values 0 and 1 give rows 23 and 24.
    Radioactive = 23, // + Radioactive
    RadioactivityTitle = 25,
    MaterialLine = 45, // + MaterialType
    StateLine = 49,    // + StateOfMatter
    PeriodLine = 52,
    PeriodLineEnd = 53,
    MainGroupLine = 54,
    MainGroupLineEnd = 55,
    // Group codes 9 to 11 minus 9 give rows 56, 57 and 58.
    TransitionLine = 56,  // lanthanides 57, actinides 58
    RadioactiveLine = 59, // + Radioactive
    AtomicNumberTitle = 61,
    MassNumberTitle = 62,
    AtomicNumberFor = 63,
    MassNumberFor = 64,
    TaskEnd = 66,
    TaskBySymbol = 67,
    MainGroupsCaption = 68,
    TransitionGroupsCaption = 69,
    TaskByName = 70,
};

} // namespace

// x is 6 * z plus the span's offset, and y is the span's row. For example, z = 3 gives (1, 6), z =
// 5 gives (157, 6), and z = 26 gives (127, 16). The spans cover 3 to 118 without gaps, so only z
// below 1 or above 118 gives no value.
std::optional<std::pair<int, int>> LocationMarker(int z) {
    struct Span {
        int first, last, offset, y;
    };
    static constexpr Span spans[] = {
        {3, 4, -17, 6},     {5, 10, 127, 6},     {11, 12, -65, 11},  {13, 18, 79, 11},
        {19, 21, -113, 16}, {22, 36, -29, 16},   {37, 39, -221, 21}, {40, 54, -137, 21},
        {55, 86, -329, 26}, {87, 118, -521, 31},
    };
    if (z == 1)
        return std::pair{1, 1};
    if (z == 2)
        return std::pair{187, 1};
    for (const Span& s : spans)
        if (z >= s.first && z <= s.last)
            return std::pair{6 * z + s.offset, s.y};
    return std::nullopt;
}

ElementExercise::ElementExercise(AppState& state, Services& services, ElementLevelSet& active)
    : state_(state), services_(services), active_(active) {}

QString ElementExercise::Bang() const {
    return PunctuationMark(state_, u'!');
}

QString ElementExercise::Text(int row) const {
    return ElementData::Text(state_, row);
}

// art(name) and Art(name): the name with its French article.
QString ElementExercise::Art(bool capital) const {
    const QString name = drawn_.element.name(state_.LangIndex);
    return FrenchArticle(state_, capital ? CapitalizeFirst(name) : name, capital);
}

namespace {

// The data folder's active level file as read; none when there is none.
std::optional<ElementLevelFile::ReadResult> ReadActiveFile(const AppState& state) {
    const QString path = ElementLevelFile::ActivePath(state.DataFolder);
    // An empty data folder counts as no file, even before the path is checked.
    if (state.DataFolder.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return ElementLevelFile::Read(path);
}

} // namespace

// There are three outcomes: a good file gives its set and true; a refused file is reported, gives
// the built-in set and returns false; no file gives the built-in set and true.
bool ElementExercise::LoadActiveSet() {
    active_.clear();
    std::optional<ElementLevelFile::ReadResult> read = ReadActiveFile(state_);
    if (read) {
        if (read->status == ElementLevelFile::ReadStatus::Ok) {
            // Said once: the set is read again before every exercise.
            if (read->mended > 0 && !mendedTold_) {
                mendedTold_ = true;
                ShowMendedRecords(services_.host, state_.LangIndex,
                                  ElementLevelFile::ActivePath(state_.DataFolder), read->mended);
            }
            active_ = std::move(read->set);
            return true;
        }
        ShowRefusedFile(services_.host, state_.LangIndex, read->fault);
        active_ = ElementLevelSet::BuiltIn();
        return false;
    }
    active_ = ElementLevelSet::BuiltIn();
    return true;
}

QStringList ElementExercise::LevelItems() const {
    // The set the next draw reads, read without a word: the draw tells what
    // there is to tell about the file.
    std::optional<ElementLevelFile::ReadResult> read = ReadActiveFile(state_);
    const ElementLevelSet set = read && read->status == ElementLevelFile::ReadStatus::Ok
                                    ? std::move(read->set)
                                    : ElementLevelSet::BuiltIn();
    QStringList items;
    // Taking the minimum keeps a drawable count above the number of records from indexing past the
    // list.
    const int n = std::min<int>(set.drawableCount(state_.LevelIndex), set.records.size());
    for (int row = 0; row < n; ++row)
        items << ElementRecord::Decode(set.records.at(row)).symbol;
    return items;
}

ElementDrawn ElementExercise::Draw() {
    // Seeding comes first, so that the row and kind draws below follow from this seed.
    services_.random.seedFromClock();
    const bool loaded = LoadActiveSet();

    const int n = active_.drawableCount(state_.LevelIndex);
    int row = -1;
    // A due element the level no longer holds (its set changed) is passed
    // over.
    while (row < 0) {
        // Each due item that is not among the first n records is taken and dropped. The loop ends
        // on a match or when no due item is left.
        const auto due = TakeDueItem(state_);
        if (!due)
            break;
        for (int r = 0; r < n && r < active_.records.size() && row < 0; ++r)
            if (ElementRecord::Decode(active_.records.at(r)).symbol == *due)
                row = r;
    }
    if (row < 0) {
        // For example, next() = 0.73 and n = 41 give floor(29.93) = 29.
        row = static_cast<int>(std::floor(services_.random.next() * n));
        // A count of 0 (or a broken random source) still draws the first record.
        if (row < 0 || row >= n)
            row = 0;
    }
    // Rounding half to even turns a value below 0.5 into 0 and a value above 0.5 into 1. Exactly
    // 0.5 gives 0.
    const int kind = static_cast<int>(RoundHalfEven(services_.random.next()));

    drawn_ = ElementDrawn{};
    drawn_.row = row;
    // Any result other than 1 is taken as kind 0.
    drawn_.kind = kind == 1 ? 1 : 0;
    drawn_.levelFileRefused = !loaded;
    drawn_.element =
        ElementRecord::Decode(row < active_.records.size() ? active_.records.at(row) : QString());
    const QString name = drawn_.element.name(state_.LangIndex);
    if (drawn_.kind == 1) {
        drawn_.shownSymbol = drawn_.element.symbol;
        drawn_.taskSentence = Text(TaskBySymbol) + drawn_.element.symbol + Text(TaskEnd);
    } else {
        drawn_.shownName = CapitalizeFirst(name);
        drawn_.taskSentence = Text(TaskByName) + name + Text(TaskEnd);
    }
    return drawn_;
}

bool ElementExercise::Asks(ElementField field) const {
    const int level = state_.LevelIndex;
    switch (field) {
    case ElementField::Name:
        // Name and symbol are exclusive: exactly one of them is asked, depending on the kind.
        return drawn_.kind == 1;
    case ElementField::Symbol:
        return drawn_.kind == 0;
    case ElementField::MaterialType:
        return true;
    case ElementField::StateOfMatter:
        // The levels are cumulative: each higher level asks everything a lower one does and more.
        return level >= 1;
    case ElementField::AtomicNumber:
    case ElementField::MassNumber:
    case ElementField::Period:
    case ElementField::Group:
    case ElementField::GroupNumber:
        return level >= 2;
    case ElementField::Radioactivity:
        return level >= 3;
    case ElementField::Count:
        break;
    }
    return false;
}

JudgedItems ElementExercise::Check(const ElementAnswer& answer) const {
    const ElementRecord& e = drawn_.element;
    const QString name = e.name(state_.LangIndex);
    JudgedItems items;
    // A right item counts 1; a wrong one its weight (the group counts 2).
    auto add = [&](ElementField field, bool right, int weight, const QString& message, int titleRow,
                   const QString& text, int option) {
        JudgedItem j;
        j.field = static_cast<int>(field);
        j.right = right;
        j.rightWeight = 1;
        j.wrongWeight = weight;
        if (!right) {
            j.message = message;
            j.title = Text(titleRow);
            j.correctionText = text;
            j.correctionOption = option;
        }
        items.push_back(std::move(j));
    };

    if (drawn_.kind == 1) {
        // Kind 1 judges the typed name against the name in the current language. Kind 0 judges the
        // symbol by exact, case-sensitive equality.
        const bool right = NameMatches(answer[ElementField::Name], name, state_.LangIndex);
        add(ElementField::Name, right, 1, Text(NameFor) + e.symbol + Text(Is) + name + Bang(),
            NameTitle, CapitalizeFirst(name), -1);
    } else {
        add(ElementField::Symbol, answer[ElementField::Symbol] == e.symbol, 1,
            Text(SymbolFor) + Art(false) + Text(Is) + e.symbol + Bang(), SymbolTitle, e.symbol, -1);
    }
    // The mass number is asked exactly when the atomic number is, so both sit under one check.
    if (Asks(ElementField::AtomicNumber)) {
        const QString z = QString::number(e.atomicNumber);
        add(ElementField::AtomicNumber,
            NumberValue(answer[ElementField::AtomicNumber]) == e.atomicNumber, 1,
            Text(AtomicNumberFor) + Art(false) + Text(Is) + z + Bang(), AtomicNumberTitle, z, -1);
        const QString a = QString::number(e.massNumber);
        const double typedMass = NumberValue(answer[ElementField::MassNumber]);
        const int formerMass = ElementData::FormerMassNumber(e.symbol);
        add(ElementField::MassNumber,
            typedMass == e.massNumber || (formerMass > 0 && typedMass == formerMass), 1,
            Text(MassNumberFor) + Art(false) + Text(Is) + a + Bang(), MassNumberTitle, a, -1);
    }
    add(ElementField::MaterialType, answer.option(ElementField::MaterialType) == e.materialType, 1,
        Art(true) + Text(IsA) + Text(MaterialWord + e.materialType) + Bang(), MaterialTitle, {},
        e.materialType);
    if (Asks(ElementField::StateOfMatter)) {
        add(ElementField::StateOfMatter,
            answer.option(ElementField::StateOfMatter) == e.stateOfMatter, 1,
            Art(true) + Text(IsA) + Text(StateWord + e.stateOfMatter) + Text(AtRoomTemperature),
            StateTitle, {}, e.stateOfMatter);
    }
    if (Asks(ElementField::Period)) {
        const QString period = QString::number(e.period);
        add(ElementField::Period, NumberValue(answer[ElementField::Period]) == e.period, 1,
            Art(true) + Text(InPeriod) + period + Text(PeriodEnd), PeriodTitle, period, -1);
        // A nonzero group code expects the transition option 1, with no correction text. Code 0
        // expects option 0 and shows the group as its correction. A wrong group weighs 2.
        if (e.groupCode() != 0) {
            add(ElementField::Group, answer.option(ElementField::Group) == 1, 2,
                Art(true) + Text(InTransitionGroup), GroupTitle, QString(), 1);
        } else {
            add(ElementField::Group, answer.option(ElementField::Group) == 0, 2,
                Art(true) + Text(InGroup) + e.group + Text(GroupEnd), GroupTitle, e.group, 0);
        }
    }
    if (Asks(ElementField::Radioactivity)) {
        add(ElementField::Radioactivity,
            answer.option(ElementField::Radioactivity) == e.radioactive, 1,
            Art(true) + Text(Radioactive + e.radioactive) + Bang(), RadioactivityTitle, {},
            e.radioactive);
    }
    return items;
}

QString ElementExercise::SolutionName(const ElementRecord& element, int langIndex) {
    QStringList others;
    // Languages 0 to 2 are assumed. The other two names follow in index order; a langIndex outside
    // that range puts all three in the brackets.
    for (int i = 0; i < 3; ++i)
        if (i != langIndex)
            others << element.name(i);
    return CapitalizeFirst(element.name(langIndex)) + QStringLiteral(" (") +
           others.join(QStringLiteral(", ")) + u')';
}

ElementSolution ElementExercise::Solution() const {
    const ElementRecord& e = drawn_.element;
    const int lang = state_.LangIndex;
    ElementSolution s;
    s.name = SolutionName(e, lang);
    // For example, "C" becomes " C", while two-letter symbols stay as they are.
    s.symbol = e.symbol.rightJustified(2, u' ');
    s.atomicNumber = QString::number(e.atomicNumber);
    s.massNumber = QString::number(e.massNumber);
    s.materialLine = Text(MaterialLine + e.materialType);
    s.stateLine = Text(StateLine + e.stateOfMatter);
    s.periodLine = Text(PeriodLine) + QString::number(e.period) + Text(PeriodLineEnd);
    const int code = e.groupCode();
    // Codes 9 to 11 pick a transition row, code 0 builds the main group line, and any other code
    // leaves groupLine empty.
    if (code >= 9 && code <= 11)
        s.groupLine = Text(TransitionLine + code - 9);
    else if (code == 0)
        s.groupLine = Text(MainGroupLine) + e.group + Text(MainGroupLineEnd);
    s.radioactivityLine = Text(RadioactiveLine + e.radioactive);
    s.pictureEntry = SamplePictureEntry(e.pictureIndex, lang);
    // Both captions get twelve trailing spaces.
    s.mainGroupsCaption = Text(MainGroupsCaption) + QString(12, u' ');
    s.transitionGroupsCaption = Text(TransitionGroupsCaption) + QString(12, u' ');
    s.marker = LocationMarker(e.atomicNumber);
    return s;
}
