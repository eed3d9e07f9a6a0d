/*
 * The periodic table module's window. It draws an element, asks about it in a modal
 * ElementAnswerDialog, then shows the solution in frames for the name and numbers, the properties,
 * the sample picture and the position in the table. The constructor builds the frames once;
 * ShowSolution fills them from the exercise's Solution, and HideSolution hides them while a
 * question is open. The level editor is created on first use and kept, together with an editor
 * memory that is shared with the caller when one is passed in.
 */
#include "modules/elements/ui/ElementsWindow.h"
#include "app/ElementRows.h"
#include "app/MainRows.h"

#include "app/ModuleEntry.h"
#include "app/TextTable.h"
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"
#include "modules/elements/ui/ElementAnswerDialog.h"
#include "modules/elements/ui/ElmLevelEditor.h"
#include "modules/elements/ui/LocationPicture.h"
#include "modules/elements/ui/SamplePictures.h"
#include "ui/NamedWidgets.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The box of the solution's name line: two lines high, and wide enough for
// every name of the table to fit in two lines. A box of fixed size wraps the
// same way whatever the layout asks of it, so the window keeps its size from
// one element to the next.
QSize NameArea(const QFont& font, int langIndex) {
    const QFontMetrics metrics(font);
    int width = 0;
    // The widest solution name over the whole built-in table sets the size, so no element needs
    // more room.
    for (const QString& record : ElementData::AllData()) {
        const QStringList words =
            ElementExercise::SolutionName(ElementRecord::Decode(record), langIndex).split(u' ');
        // The narrowest two lines the words can be broken into.
        int narrowest = metrics.horizontalAdvance(words.join(u' '));
        // Every break point between words is tried: for the words "le" and "fer", k 1 gives
        // max(width("le"), width("fer")). A one-word name stays on one line at its full width.
        for (qsizetype k = 1; k < words.size(); ++k) {
            const int first = metrics.horizontalAdvance(words.mid(0, k).join(u' '));
            const int second = metrics.horizontalAdvance(words.mid(k).join(u' '));
            narrowest = std::min(narrowest, std::max(first, second));
        }
        width = std::max(width, narrowest);
    }
    // A little room for the text layout's own rounding.
    return {width + metrics.averageCharWidth(), 2 * metrics.lineSpacing()};
}

} // namespace

ElementsWindow::ElementsWindow(AppState& state, Services& services, QWidget* parent,
                               std::shared_ptr<ElementEditorMemory> editorMemory)
    : ModuleWindow(state, services,
                   {.objectName = QStringLiteral("FrmElm"),
                    .titleRow = MainRow::PeriodicTableOf,
                    .aboutHeadingRow = MainRow::ElementsAboutHeading,
                    .helpTopic = ModuleHelpTopic(ModuleEntry::Elements),
                    .hasLevelDef = true,
                    .practice = true,
                    .helpMenuName = QStringLiteral("MnuHelp")},
                   parent),
      exercise_(state, services, active_),
      editorMemory_(editorMemory ? std::move(editorMemory)
                                 : std::make_shared<ElementEditorMemory>()) {
    // When the caller passes no editor memory, the window makes its own, which lasts only as long
    // as the window.
    QWidget* area = contentArea();

    fraFro_ = NamedFrame("FraFro", area);
    lblFro_ = NamedLabel("LblFro", fraFro_);
    // The problem text wraps and can be selected with the mouse.
    lblFro_->setWordWrap(true);
    lblFro_->setMinimumHeight(40);
    lblFro_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* froLayout = new QVBoxLayout(fraFro_);
    froLayout->addWidget(lblFro_);

    franom_ = NamedFrame("Franom", area);
    lblA_ = NamedLabel("LblA", franom_);
    lblZ_ = NamedLabel("LblZ", franom_);
    lblSymbol_ = NamedLabel("LblSymbol", franom_);
    lblName_ = NamedLabel("LblName", franom_);
    QFont numberFont = lblA_->font();
    // Numbers are 1.3 times the label font, right-aligned so they stand against the symbol.
    numberFont.setPointSizeF(numberFont.pointSizeF() * 1.3);
    for (QLabel* l : {lblA_, lblZ_}) {
        l->setFont(numberFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(34);
    }
    QFont symbolFont(QStringLiteral("Courier New"));
    symbolFont.setStyleHint(QFont::TypeWriter);
    // The symbol is 2.6 times the number size, about 3.4 times the label font, in a bold
    // typewriter face; its minimum width fits two wide letters plus 6 pixels.
    symbolFont.setPointSizeF(numberFont.pointSizeF() * 2.6);
    symbolFont.setBold(true);
    lblSymbol_->setFont(symbolFont);
    lblSymbol_->setMinimumWidth(QFontMetrics(symbolFont).horizontalAdvance(QStringLiteral("WW")) +
                                6);
    QFont nameFont = lblName_->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
    nameFont.setBold(true);
    lblName_->setFont(nameFont);
    lblName_->setWordWrap(true);
    // The name box gets a fixed size from NameArea for the current language, so its text wraps the
    // same way for every element.
    lblName_->setFixedSize(NameArea(nameFont, state.LangIndex));
    auto* nomLayout = new QGridLayout(franom_);
    nomLayout->addWidget(lblA_, 0, 0);
    nomLayout->addWidget(lblZ_, 1, 0);
    nomLayout->addWidget(lblSymbol_, 0, 1, 2, 1);
    nomLayout->addWidget(lblName_, 0, 2, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    nomLayout->setColumnStretch(2, 1);
    nomLayout->setHorizontalSpacing(4);

    locationFrame_ = NamedFrame("Frame2", area);
    picTp_ = NamedLabel("PicTp", locationFrame_);
    picTp_->setFixedSize(LocationPicture::Width * LocationPicture::DisplayScale,
                         LocationPicture::Height * LocationPicture::DisplayScale);
    auto* tpLayout = new QVBoxLayout(locationFrame_);
    tpLayout->addWidget(picTp_, 0, Qt::AlignCenter);

    fraeig_ = NamedFrame("Fraeig", area);
    auto* eigLayout = new QVBoxLayout(fraeig_);
    eigLayout->setSpacing(2);
    lblMNHM_ = NamedLabel("LblMNHM", fraeig_);
    lblAgg_ = NamedLabel("LblAgg", fraeig_);
    lblPeriode_ = NamedLabel("LblPeriode", fraeig_);
    lblGrp_ = NamedLabel("LblGrp", fraeig_);
    lblRad_ = NamedLabel("LblRad", fraeig_);
    for (QLabel* l : {lblMNHM_, lblAgg_, lblPeriode_, lblGrp_, lblRad_})
        eigLayout->addWidget(l);
    eigLayout->addStretch(1);

    sampleFrame_ = NamedFrame("Frame1", area);
    imgElem_ = NamedLabel("ImgElem", sampleFrame_);
    imgElem_->setFixedSize(SamplePictures::Size, SamplePictures::Size);
    auto* imgLayout = new QVBoxLayout(sampleFrame_);
    imgLayout->addWidget(imgElem_, 0, Qt::AlignCenter);

    // The problem runs across the top and the position picture across the bottom. The name frame
    // and properties fill the left column, with the sample picture beside them over two rows; only
    // the left column stretches.
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fraFro_, 0, 0, 1, 2);
    grid->addWidget(franom_, 1, 0);
    grid->addWidget(sampleFrame_, 1, 1, 2, 1);
    grid->addWidget(fraeig_, 2, 0);
    grid->addWidget(locationFrame_, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    fraFro_->setTitle(ElementData::Text(state, ElementRow::Problem));
    franom_->setTitle(MainText(state, MainRow::SymbolAndName));
    locationFrame_->setTitle(MainText(state, MainRow::Location));
    fraeig_->setTitle(MainText(state, MainRow::Properties));
    sampleFrame_->setTitle(MainText(state, MainRow::Sample));
    picTp_->setAccessibleName(MainText(state, MainRow::Location));
    imgElem_->setAccessibleName(MainText(state, MainRow::Sample));

    // The next-item button, the problem and the solution stay hidden until the first exercise.
    cmdSuite()->hide();
    fraFro_->hide();
    HideSolution();
    imgElem_->clear();
}

ElementsWindow::~ElementsWindow() = default;

void ElementsWindow::HideSolution() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{franom_, fraFro_, locationFrame_, fraeig_, sampleFrame_})
        w->hide();
}

void ElementsWindow::RunExercise() {
    const ElementDrawn drawn = exercise_.Draw();
    // The drawn symbol names the practice item before the dialog opens.
    BeginPracticeItem(drawn.element.symbol);
    HideSolution();

    // The dialog lives on the stack for this one question and is destroyed when RunExercise
    // returns.
    ElementAnswerDialog input(state(), services(), exercise_, this);
    WatchAnswerDialog(&input);
    input.Reset();
    input.LayoutForLevel(state().LevelIndex);
    const bool numbers = state().LevelIndex >= 2;
    lblA_->setVisible(numbers);
    lblZ_->setVisible(numbers);
    // With the numbers shown, the symbol is pushed right against them; without them, it stays on
    // the left.
    lblSymbol_->setAlignment((numbers ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    input.Present(drawn);
    lblFro_->setText(drawn.taskSentence);
    fraFro_->show();
    ShowSessionStatus();
    // exec blocks until the dialog closes; the solution is shown afterwards, whatever the
    // verdicts.
    input.exec();

    ShowSolution();
}

void ElementsWindow::ShowSolution() {
    const ElementSolution s = exercise_.Solution();
    lblName_->setText(s.name);
    lblSymbol_->setText(s.symbol);
    lblMNHM_->setText(s.materialLine);
    lblAgg_->setText(s.stateLine);
    lblPeriode_->setText(s.periodLine);
    lblGrp_->setText(s.groupLine);
    lblRad_->setText(s.radioactivityLine);

    const QImage sample = SamplePictures::Picture(s.pictureEntry, devicePixelRatioF());
    // A null picture means the element has no sample, so its frame stays hidden.
    if (sample.isNull()) {
        imgElem_->clear();
        sampleFrame_->hide();
    } else {
        imgElem_->setPixmap(QPixmap::fromImage(sample));
        sampleFrame_->show();
    }

    // The picture is composed at DisplayScale times the pixel ratio and tagged with that ratio. On
    // screen it therefore fills the label's fixed size of DisplayScale times the picture size.
    location_ = LocationPicture::Compose(s.mainGroupsCaption, s.transitionGroupsCaption, s.marker,
                                         LocationPicture::DisplayScale * devicePixelRatioF());
    QPixmap pixmap = QPixmap::fromImage(location_);
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    picTp_->setPixmap(pixmap);
    // The pictures say in words what they show: where the element stands,
    // and of which element the sample is.
    const auto plain = [](QString line) {
        line = line.trimmed();
        // A leading bullet (U+2022) and the spaces around it are dropped so the description reads
        // as plain text.
        if (line.startsWith(QChar(0x2022)))
            line.remove(0, 1);
        return line.trimmed();
    };
    picTp_->setAccessibleDescription(plain(s.periodLine) + QStringLiteral("; ") +
                                     plain(s.groupLine));
    imgElem_->setAccessibleDescription(s.name);
    lblZ_->setText(s.atomicNumber);
    lblA_->setText(s.massNumber);

    // The sample frame is not shown here; it was shown or hidden above, together with its picture.
    franom_->show();
    locationFrame_->show();
    fraeig_->show();
}

void ElementsWindow::LevelDefClicked() {
    // One editor per window, parented to it and reused for every later click.
    if (editor_ == nullptr)
        editor_ = new ElmLevelEditor(state(), services(), active_, this, editorMemory_.get());
    // Captions are applied before each showing, so any language change since the last showing is
    // followed.
    editor_->ApplyTexts();
    editor_->exec();
}

QStringList ElementsWindow::PracticeLevelItems() const {
    return exercise_.LevelItems();
}

QString ElementsWindow::PracticeFieldName(int field) const {
    return FieldNameIn(ElementFieldNames, field);
}
