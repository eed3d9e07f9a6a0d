/*
 * Builds the module window that shows one periodic-table exercise at a time: a task frame, and
 * after the answer, frames with the element's numbers, symbol and name, its properties, its place
 * in the table and a sample picture. RunExercise draws an element, hides the previous solution,
 * runs the modal FrmElmInput dialog until it closes, and then fills and shows the solution from
 * exercise_. The level set active_ is given to exercise_ and, by reference, to the level editor,
 * which is created on first use and kept as a child. The editor's grid is kept in editorMemory_,
 * which is either passed in or made here.
 */
#include "modules/elements/ui/FrmElm.h"

#include "app/ModuleEntry.h"
#include "app/TextTable.h"
#include "modules/elements/ElementData.h"
#include "modules/elements/ui/ElmLevelEditor.h"
#include "modules/elements/ui/FrmElmInput.h"
#include "modules/elements/ui/LocationPicture.h"
#include "modules/elements/ui/SamplePictures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* NamedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QGroupBox* NamedFrame(const char* name, QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // Hidden frames keep their place, so the window does not jump between
    // the task and the solution.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}

} // namespace

// active_ is declared before exercise_, so it is already constructed when exercise_ receives it.
FrmElm::FrmElm(AppState& state, Services& services, QWidget* parent,
               std::shared_ptr<ElementEditorMemory> editorMemory)
    : ModuleWindow(state, services,
                   {QStringLiteral("FrmElm"), 60, 122, ModuleHelpTopic(ModuleEntry::Elements), true,
                    QStringLiteral("MnuHelp")},
                   parent),
      exercise_(state, services, active_),
      editorMemory_(editorMemory ? std::move(editorMemory)
                                 : std::make_shared<ElementEditorMemory>()) {
    QWidget* area = contentArea();

    FraFro = NamedFrame("FraFro", area);
    LblFro = NamedLabel("LblFro", FraFro);
    LblFro->setWordWrap(true);
    LblFro->setMinimumHeight(40);
    LblFro->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* froLayout = new QVBoxLayout(FraFro);
    froLayout->addWidget(LblFro);

    Franom = NamedFrame("Franom", area);
    LblA = NamedLabel("LblA", Franom);
    LblZ = NamedLabel("LblZ", Franom);
    LblSymbol = NamedLabel("LblSymbol", Franom);
    LblName = NamedLabel("LblName", Franom);
    QFont numberFont = LblA->font();
    // Numbers are 1.3 times the base size and the symbol is 2.6 times that; a 9 pt base gives 11.7
    // pt numbers and a 30.42 pt symbol.
    numberFont.setPointSizeF(numberFont.pointSizeF() * 1.3);
    for (QLabel* l : {LblA, LblZ}) {
        l->setFont(numberFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(34);
    }
    QFont symbolFont(QStringLiteral("Courier New"));
    symbolFont.setStyleHint(QFont::TypeWriter);
    symbolFont.setPointSizeF(numberFont.pointSizeF() * 2.6);
    symbolFont.setBold(true);
    LblSymbol->setFont(symbolFont);
    // The label is as wide as two W's plus 6 pixels, so two-letter symbols fit without changing
    // the frame's width.
    LblSymbol->setMinimumWidth(QFontMetrics(symbolFont).horizontalAdvance(QStringLiteral("WW")) +
                               6);
    QFont nameFont = LblName->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
    nameFont.setBold(true);
    LblName->setFont(nameFont);
    LblName->setWordWrap(true);
    // A and Z stack in column 0, the symbol spans both rows beside them, and the name stretches
    // over the remaining width.
    auto* nomLayout = new QGridLayout(Franom);
    nomLayout->addWidget(LblA, 0, 0);
    nomLayout->addWidget(LblZ, 1, 0);
    nomLayout->addWidget(LblSymbol, 0, 1, 2, 1);
    nomLayout->addWidget(LblName, 0, 2, 2, 1);
    nomLayout->setColumnStretch(2, 1);
    nomLayout->setHorizontalSpacing(4);

    Frame2 = NamedFrame("Frame2", area);
    PicTp = NamedLabel("PicTp", Frame2);
    // Fixed at the drawing size times DisplayScale, the same scale ShowSolution composes the
    // picture at.
    PicTp->setFixedSize(LocationPicture::Width * LocationPicture::DisplayScale,
                        LocationPicture::Height * LocationPicture::DisplayScale);
    auto* tpLayout = new QVBoxLayout(Frame2);
    tpLayout->addWidget(PicTp, 0, Qt::AlignCenter);

    Fraeig = NamedFrame("Fraeig", area);
    auto* eigLayout = new QVBoxLayout(Fraeig);
    eigLayout->setSpacing(2);
    LblMNHM = NamedLabel("LblMNHM", Fraeig);
    LblAgg = NamedLabel("LblAgg", Fraeig);
    LblPeriode = NamedLabel("LblPeriode", Fraeig);
    LblGrp = NamedLabel("LblGrp", Fraeig);
    LblRad = NamedLabel("LblRad", Fraeig);
    for (QLabel* l : {LblMNHM, LblAgg, LblPeriode, LblGrp, LblRad})
        eigLayout->addWidget(l);
    eigLayout->addStretch(1);

    Frame1 = NamedFrame("Frame1", area);
    ImgElem = NamedLabel("ImgElem", Frame1);
    ImgElem->setFixedSize(SamplePictures::Size, SamplePictures::Size);
    auto* imgLayout = new QVBoxLayout(Frame1);
    imgLayout->addWidget(ImgElem, 0, Qt::AlignCenter);

    // The task runs across the top, the name and properties fill the left column, the sample
    // picture spans both rows to their right, and the location picture runs across the bottom.
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(FraFro, 0, 0, 1, 2);
    grid->addWidget(Franom, 1, 0);
    grid->addWidget(Frame1, 1, 1, 2, 1);
    grid->addWidget(Fraeig, 2, 0);
    grid->addWidget(Frame2, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    FraFro->setTitle(ElementData::Text(state, 65));
    Franom->setTitle(MainText(state, 127));
    Frame2->setTitle(MainText(state, 128));
    Fraeig->setTitle(MainText(state, 61));
    Frame1->setTitle(MainText(state, 85));
    PicTp->setAccessibleName(MainText(state, 128));
    ImgElem->setAccessibleName(MainText(state, 85));

    // cmdSuite() is hidden, and every frame starts hidden until the first exercise has been
    // answered.
    cmdSuite()->hide();
    FraFro->hide();
    HideSolution();
    ImgElem->clear();
}

FrmElm::~FrmElm() = default;

// Each hidden frame keeps its space, because NamedFrame retains size when hidden.
void FrmElm::HideSolution() {
    for (QWidget* w : std::initializer_list<QWidget*>{Franom, FraFro, Frame2, Fraeig, Frame1})
        w->hide();
}

void FrmElm::RunExercise() {
    // Draws first so that the input dialog and the task sentence both use the new element.
    const ElementDrawn drawn = exercise_.Draw();
    HideSolution();

    // This window is passed as the status window, which the dialog repaints and updates while it
    // judges.
    FrmElmInput input(state(), services(), exercise_, this);
    WatchAnswerDialog(&input);
    input.Reset();
    input.LayoutForLevel(state().LevelIndex);
    // Levels 2 and up ask for atomic and mass numbers, so only then does the solution show them;
    // at level 1, for example, LblA and LblZ are hidden and the symbol is left-aligned.
    const bool numbers = state().LevelIndex >= 2;
    LblA->setVisible(numbers);
    LblZ->setVisible(numbers);
    LblSymbol->setAlignment((numbers ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    input.Present(drawn);
    LblFro->setText(drawn.taskSentence);
    FraFro->show();
    ShowSessionStatus();
    // Blocks until CheckAnswers accepts, because the dialog's reject does nothing.
    input.exec();

    ShowSolution();
}

void FrmElm::ShowSolution() {
    const ElementSolution s = exercise_.Solution();
    LblName->setText(s.name);
    LblSymbol->setText(s.symbol);
    LblMNHM->setText(s.materialLine);
    LblAgg->setText(s.stateLine);
    LblPeriode->setText(s.periodLine);
    LblGrp->setText(s.groupLine);
    LblRad->setText(s.radioactivityLine);

    // A null picture means there is no sample; the frame is hidden but keeps its space.
    const QImage sample = SamplePictures::Picture(s.pictureEntry, devicePixelRatioF());
    if (sample.isNull()) {
        ImgElem->clear();
        Frame1->hide();
    } else {
        ImgElem->setPixmap(QPixmap::fromImage(sample));
        Frame1->show();
    }

    // Composed at DisplayScale times the screen ratio and tagged with that ratio, so it fills
    // PicTp's fixed size with one image pixel per device pixel.
    location_ = LocationPicture::Compose(s.mainGroupsCaption, s.transitionGroupsCaption, s.marker,
                                         LocationPicture::DisplayScale * devicePixelRatioF());
    QPixmap pixmap = QPixmap::fromImage(location_);
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    PicTp->setPixmap(pixmap);
    // The pictures say in words what they show: where the element stands,
    // and of which element the sample is.
    const auto plain = [](QString line) {
        // Strips the bullet character and the spaces around it, so that, for example, "  • Period
        // 3" is read as "Period 3".
        line = line.trimmed();
        if (line.startsWith(QChar(0x2022)))
            line.remove(0, 1);
        return line.trimmed();
    };
    PicTp->setAccessibleDescription(plain(s.periodLine) + QStringLiteral("; ") +
                                    plain(s.groupLine));
    ImgElem->setAccessibleDescription(s.name);
    LblZ->setText(s.atomicNumber);
    LblA->setText(s.massNumber);

    // Frame1 is not shown here because it follows the sample picture above, and FraFro was already
    // shown by RunExercise.
    Franom->show();
    Frame2->show();
    Fraeig->show();
}

void FrmElm::LevelDefClicked() {
    // Made on the first click and kept, so later clicks reuse the same grid, level set and last
    // file name; its texts are applied again before each exec.
    if (editor_ == nullptr)
        editor_ = new ElmLevelEditor(state(), services(), active_, this, editorMemory_.get());
    editor_->ApplyTexts();
    editor_->exec();
}
