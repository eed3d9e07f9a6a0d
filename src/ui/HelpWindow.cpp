#include "ui/HelpWindow.h"

#include "app/TextTable.h"

#include <QFile>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString HelpFolder(const AppState& state) {
    const QString named =
        state.HelpFile.isEmpty() ? QStringLiteral("Zolvek") + state.LangCode : state.HelpFile;
    if (QFile::exists(QStringLiteral(":/help/%1/index.html").arg(named)))
        return named;
    // An unknown language code shows the German texts everywhere else, so
    // the help follows the language of the screens.
    static const char* const codes[] = {"Ge", "Fr", "Br"};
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

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/help/") + HelpFolder(state)});

    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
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
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
    resize(640, 560);
}

QUrl HelpWindow::TopicUrl(const AppState& state, const QString& topic) {
    const QString folder = QStringLiteral(":/help/") + HelpFolder(state);
    QString file = folder + QLatin1Char('/') + topic + QStringLiteral(".html");
    if (topic.isEmpty() || !QFile::exists(file))
        file = folder + QStringLiteral("/index.html");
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
