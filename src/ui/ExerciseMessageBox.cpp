/*
 * Builds and shows the modal message box of an exercise. The constructor splits the message into
 * two lines, picks the picture and creates the Ok and skip buttons. It then lays everything out by
 * hand: the width comes from the text, is widened for the skip button and is capped at the screen
 * width, while the height is fixed at BoxHeight. The box is centred horizontally and its top is
 * corrected by RtfMessageLayout. ShowRtfMessage wraps construction and exec, and the skip button
 * sets AppState::SkipErrors, which makes later ShowRtfMessage calls return at once.
 */
#include "ui/ExerciseMessageBox.h"

#include "ui/DecorativePicture.h"

#include "app/TextTable.h"
#include "ui/RichTextBox.h"
#include "ui/RtfMessageLayout.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The four stock pictures Image2 ... Image5.
QString StockPicture(int index) {
    switch (index) {
    case 2:
        return QStringLiteral(":/pictures/message/think.svg");
    case 3:
        return QStringLiteral(":/pictures/message/oops.svg");
    case 4:
        return QStringLiteral(":/pictures/message/lookagain.svg");
    default:
        return QStringLiteral(":/pictures/message/approve.svg");
    }
}

// A read-only, frameless, unfocusable line with a transparent background, so it reads as part of
// the box rather than as an edit field.
RichTextBox* MessageLine(QWidget* parent, const QString& name) {
    auto* line = new RichTextBox(parent);
    line->setObjectName(name);
    line->setReadOnly(true);
    line->setFrameShape(QFrame::NoFrame);
    line->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    line->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    line->setFocusPolicy(Qt::NoFocus);
    line->setTextInteractionFlags(Qt::NoTextInteraction);
    line->viewport()->setAutoFillBackground(false);
    line->setStyleSheet(QStringLiteral("background: transparent"));
    return line;
}

void ShowLine(RichTextBox* box, const QString& text) {
    box->setFormulaText(text);
    box->setAccessibleName(text);
}

} // namespace

ExerciseMessageBox::ExerciseMessageBox(AppState& state, RandomSource& random, bool skipButton,
                                       bool approving, int top, const QString& text,
                                       const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName(QStringLiteral("FrmRtfBox"));
    setWindowTitle(title);

    const RtfMessageLayout::Lines lines = RtfMessageLayout::SplitMessage(text);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(12, 12, 64, 64);
    image1->setScaledContents(true);
    // Image2 to Image5 are created only as hidden, empty labels with those object names; the
    // chosen picture itself is loaded from the resources into Image1.
    for (int i = 2; i <= 5; ++i) {
        auto* stock = new QLabel(this);
        stock->setObjectName(QStringLiteral("Image%1").arg(i));
        stock->hide();
    }
    if (approving) {
        pictureIndex_ = 5;
    } else {
        // One draw chooses among the three non-approving pictures. A draw of 0.5 gives int(1.5) +
        // 1 = 2 and picture 4. A draw of 1 or more would give 4, which is clamped to 3 and gives
        // picture 2.
        const int c = std::clamp(static_cast<int>(3.0 * random.next()) + 1, 1, 3);
        pictureIndex_ = c == 1 ? 3 : c == 2 ? 4 : 2;
    }
    // Rendering the SVG at the device pixel ratio keeps the 64-pixel picture sharp on high-density
    // screens.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = QIcon(StockPicture(pictureIndex_)).pixmap(QSize(64, 64), ratio);
    image1->setPixmap(picture);
    MarkDecorative(image1);

    auto* line0 = MessageLine(this, QStringLiteral("RtfM(0)"));
    auto* line1 = MessageLine(this, QStringLiteral("RtfM(1)"));
    ShowLine(line0, lines.first);
    ShowLine(line1, lines.second);
    // A screen reader announces the message with the box's title when the
    // box opens, not only when someone reads its lines.
    setAccessibleDescription((lines.first + QLatin1Char(' ') + lines.second).trimmed());

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("CmdOk"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* skip = new QPushButton(ByLanguage(state, QStringLiteral("Fehler überspringen"),
                                            QStringLiteral("Sauter les erreurs"),
                                            QStringLiteral("Skip errors")),
                                 this);
    skip->setObjectName(QStringLiteral("CmdSkipErrors"));
    skip->setAutoDefault(false);
    skip->setVisible(skipButton);
    connect(skip, &QPushButton::clicked, this, &ExerciseMessageBox::skipErrors);

    // The box goes on the parent's screen, else on the primary one; a fixed 1024 by 768 rectangle
    // stands in when there is no screen at all.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr
                                ? parent->screen()
                                : QGuiApplication::primaryScreen();
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);

    const int okWidth = 84;
    const int buttonHeight = 26;
    const int skipWidth = std::max(110, skip->sizeHint().width());
    int width = RtfMessageLayout::BoxWidth(lines);
    // The centred Ok button and the right-aligned skip button must not cover
    // each other on a short message.
    if (skipButton)
        width = std::max(width, okWidth + 2 * (skipWidth + 14 + 8));
    // With skipWidth 110 the minimum is 84 + 2 × 132 = 348. Ok then spans 132 to 216 and skip
    // spans 224 to 334, leaving 8 pixels between them. The screen cap is applied after this
    // widening.
    width = std::min(width, screenRect.width());

    const int buttonTop = BoxHeight - buttonHeight - 12;
    ok->setGeometry((width - okWidth) / 2, buttonTop, okWidth, buttonHeight);
    skip->setGeometry(width - 14 - skipWidth, buttonTop, skipWidth, buttonHeight);
    const int textLeft = 88;
    line0->setGeometry(textLeft, 14, width - textLeft - 8, 26);
    line1->setGeometry(textLeft, 40, width - textLeft - 8, 26);

    setFixedSize(width, BoxHeight);
    // The corrected top is stored so that correctedTop() can report it after exec; the left edge
    // is always centred on the screen.
    top_ = RtfMessageLayout::CorrectedTop(top, BoxHeight, screenRect.height());
    move(screenRect.x() + (screenRect.width() - width) / 2, screenRect.y() + top_);
    ok->setFocus();
}

void ExerciseMessageBox::skipErrors() {
    state_.SkipErrors = true;
    accept();
}

int ShowRtfMessage(AppState& state, RandomSource& random, bool skipButton, bool approving, int top,
                   const QString& text, const QString& title, QWidget* parent) {
    // While errors are being skipped no box is built, so no random number is drawn and the
    // caller's top comes back unchanged.
    if (state.SkipErrors)
        return top;
    ExerciseMessageBox box(state, random, skipButton, approving, top, text, title, parent);
    box.exec();
    return box.correctedTop();
}
