/*
 * Builds the help dialog: three navigation buttons above a HelpBrowser whose search path is the
 * resource folder of the chosen language. HelpFolder picks that folder for both the search path
 * and TopicUrl, so pages and their pictures come from the same language. The initial width comes
 * from the widest PNG in the folder's shots directory plus the fixed overhead that PictureRoom
 * subtracts. Every resize passes the new room for pictures on to the browser.
 */
#include "ui/HelpWindow.h"

#include "app/TextTable.h"
#include "ui/HelpBrowser.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString HelpFolder(const AppState& state) {
    // An explicit HelpFile wins. Otherwise the name is the fixed prefix plus the language code,
    // and it is accepted only when its folder holds an index.html.
    const QString named =
        state.HelpFile.isEmpty() ? QStringLiteral("Zolvek") + state.LangCode : state.HelpFile;
    if (QFile::exists(QStringLiteral(":/help/%1/index.html").arg(named)))
        return named;
    // An unknown language code shows the German texts everywhere else, so
    // the help follows the language of the screens.
    static const char* const codes[] = {"Ge", "Fr", "Br"};
    // A LangIndex outside 0..2 falls back to the first folder, the German one.
    const int index = state.LangIndex >= 0 && state.LangIndex <= 2 ? state.LangIndex : 0;
    return QStringLiteral("Zolvek") + QLatin1String(codes[index]);
}

QToolButton* NavigationButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    return button;
}

// The width of the widest picture of a language's pages.
int WidestPicture(const QString& folder) {
    int widest = 0;
    const QDir shots(QStringLiteral(":/help/") + folder + QStringLiteral("/shots"));
    for (const QString& file : shots.entryList({QStringLiteral("*.png")}, QDir::Files))
        widest = std::max(widest, QImageReader(shots.filePath(file)).size().width());
    return widest;
}

constexpr int Margin = 6;

} // namespace

HelpWindow::HelpWindow(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      state_(state) {
    setObjectName(QStringLiteral("HelpWindow"));

    auto* back =
        NavigationButton(QStringLiteral("CmdBack"),
                         ByLanguage(state, QStringLiteral("< Zurück"),
                                    QStringLiteral("< Précédent"), QStringLiteral("< Back")),
                         this);
    auto* forward =
        NavigationButton(QStringLiteral("CmdForward"),
                         ByLanguage(state, QStringLiteral("Vor >"), QStringLiteral("Suivant >"),
                                    QStringLiteral("Forward >")),
                         this);
    auto* contents =
        NavigationButton(QStringLiteral("CmdContents"),
                         ByLanguage(state, QStringLiteral("Inhalt"), QStringLiteral("Sommaire"),
                                    QStringLiteral("Contents")),
                         this);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/help/") + HelpFolder(state)});

    // Both buttons start disabled; the browser's availability signals enable them once there is
    // history to move through.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // The contents button loads the index page, because TopicUrl maps an empty topic to it.
    connect(contents, &QToolButton::clicked, this, [this] { showTopic(QString()); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    // Wide enough that the widest picture fits beside the vertical scroll
    // bar, but never wider or taller than the screen's available area.
    const int wanted = WidestPicture(HelpFolder(state)) + (640 - PictureRoom(640));
    QScreen* screen = parent != nullptr ? parent->screen() : this->screen();
    const QRect available = screen->availableGeometry();
    // 640 − PictureRoom(640) is the overhead around a picture and does not depend on the width. A
    // widest picture of 900 with an overhead of 70 asks for 970. The width is never less than 640
    // and is capped by the available area less both margins.
    resize(std::min(std::max(wanted, 640), available.width() - 2 * Margin),
           std::min(560, available.height() - 2 * Margin));
    // The limit follows the final width, after the screen caps have been applied.
    browser_->setPictureWidthLimit(PictureRoom(width()));
}

// Subtracts from w the layout margins, the browser frame, one vertical scroll bar and the document
// margin on both sides. It reads browser_, so it can be called only once the browser exists.
int HelpWindow::PictureRoom(int w) const {
    const int frame = 2 * browser_->frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, browser_);
    const int page = 2 * static_cast<int>(browser_->document()->documentMargin());
    // A few pixels to spare for the rounding of the text layout.
    return w - 2 * Margin - frame - bar - page - 8;
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Pages opened from now on fit the new width.
    browser_->setPictureWidthLimit(PictureRoom(event->size().width()));
}

QUrl HelpWindow::TopicUrl(const AppState& state, const QString& topic) {
    const QString folder = QStringLiteral(":/help/") + HelpFolder(state);
    QString file = folder + QLatin1Char('/') + topic + QStringLiteral(".html");
    // An empty or missing topic falls back to the index page, so a link to an unknown topic still
    // opens the contents.
    if (topic.isEmpty() || !QFile::exists(file))
        file = folder + QStringLiteral("/index.html");
    // Prefixing qrc to the resource path gives a qrc-scheme URL, which the browser loads from the
    // compiled-in resources.
    return QUrl(QStringLiteral("qrc") + file);
}

void HelpWindow::showTopic(const QString& topic) {
    browser_->setSource(TopicUrl(state_, topic));
}

QUrl HelpWindow::currentPage() const {
    return browser_->source();
}

void HelpWindow::updateTitle() {
    setWindowTitle(browser_->documentTitle());
}
