/*
 * Tests the help window against the help pages stored as Qt resources under qrc:/help/Zolvek
 * followed by a language code, one folder for each code. A state from StateWithHelp names the page
 * set through HelpFile. showTopic then loads a topic's page, or the contents page for an empty or
 * unknown topic. The tests read the result through currentPage(), the window title, the named tool
 * buttons and the HelpBrowser's HTML. One test opens the window through WidgetHost, which shows it
 * and hands it back through helpWindow(); the others check that each language's pages link, show
 * their pictures and fit without scrolling sideways.
 */
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include "ui/HelpWindow.h"
#include "ui/WidgetHost.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A session in one language with the help pages of that language.
AppState StateWithHelp(int index) {
    // The tests below expect index 0, 1 and 2 to give the codes Ge, Fr and Br.
    AppState s = StateIn(index);
    // Appending the language code gives the resource folder name, for example ZolvekBr for the
    // code Br.
    s.HelpFile = QStringLiteral("Zolvek") + s.LangCode;
    return s;
}

} // namespace

TEST(HelpWindow, EveryLanguageHasItsContentsAndTopics) {
    const QStringList topics = {"elements", "formulas",  "balancing", "equations", "atoms",
                                "ions",     "reactions", "checker",   "levels"};
    const std::pair<const char*, const char*> langs[] = {
        {"Ge", "Inhalt"}, {"Fr", "Sommaire"}, {"Br", "Contents"}};
    int index = 0;
    // index advances along with langs, so each code is checked in the state of its own index.
    for (const auto& [code, contents] : langs) {
        AppState s = StateWithHelp(index++);
        HelpWindow help(s);
        // An empty topic shows the contents page, whose HTML must link every topic in the list.
        help.showTopic(QString());
        EXPECT_EQ(help.currentPage().toString(),
                  QStringLiteral("qrc:/help/Zolvek%1/index.html").arg(code));
        EXPECT_FALSE(help.windowTitle().isEmpty());
        EXPECT_EQ(Child<QToolButton>(&help, "CmdContents")->text(), contents);
        auto* browser = Child<QTextBrowser>(&help, "HelpBrowser");
        const QString html = browser->toHtml();
        for (const QString& t : topics) {
            // Each topic needs its own page in this language's folder, not only a link to it from
            // the contents.
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/Zolvek%1/%2.html").arg(code, t)))
                << code << " " << t.toStdString();
            EXPECT_TRUE(html.contains(t + ".html")) << code << " links " << t.toStdString();
        }
    }
}

TEST(HelpWindow, ModulePagesShowAPictureOfTheirModuleInTheirLanguage) {
    const QStringList topics = {"elements", "formulas", "balancing", "equations",
                                "atoms",    "ions",     "reactions", "checker"};
    int index = 0;
    for (const char* code : {"Ge", "Fr", "Br"}) {
        AppState s = StateWithHelp(index++);
        HelpWindow help(s);
        auto* browser = Child<QTextBrowser>(&help, "HelpBrowser");
        for (const QString& t : topics) {
            help.showTopic(t);
            // Only the first img tag on the page is matched, so the module's picture must come
            // before any other picture.
            const QRegularExpressionMatch img =
                QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\""))
                    .match(browser->toHtml());
            ASSERT_TRUE(img.hasMatch()) << code << " " << t.toStdString();
            EXPECT_EQ(img.captured(1), "shots/" + t + ".png") << code;
            const QVariant data =
                browser->document()->resource(QTextDocument::ImageResource, QUrl(img.captured(1)));
            QImage picture = data.value<QImage>();
            // The resource may arrive as a QImage or as raw bytes, so the bytes are decoded when
            // no image came.
            if (picture.isNull())
                picture = QImage::fromData(data.toByteArray());
            // A picture that failed to load has width 0 and fails here, as does any picture 300
            // pixels wide or narrower.
            EXPECT_GT(picture.width(), 300) << code << " " << t.toStdString();
        }
    }
}

TEST(HelpWindow, BackForwardAndContents) {
    AppState s = StateWithHelp(2);
    HelpWindow help(s);
    help.showTopic(QString());
    auto* back = Child<QToolButton>(&help, "CmdBack");
    auto* forward = Child<QToolButton>(&help, "CmdForward");
    // The first page has no history yet, so Back starts disabled.
    EXPECT_FALSE(back->isEnabled());
    help.showTopic("ions");
    EXPECT_TRUE(help.currentPage().toString().endsWith("ZolvekBr/ions.html"));
    EXPECT_EQ(help.windowTitle(), "Ions and ionic bonding");
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_TRUE(help.currentPage().toString().endsWith("index.html"));
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_TRUE(help.currentPage().toString().endsWith("ions.html"));
    Child<QToolButton>(&help, "CmdContents")->click();
    EXPECT_TRUE(help.currentPage().toString().endsWith("index.html"));
    // Unknown topics show the contents rather than an empty page.
    help.showTopic("nonsense");
    EXPECT_TRUE(help.currentPage().toString().endsWith("ZolvekBr/index.html"));
}

TEST(HelpWindow, HostOpensThePagesOfTheCurrentLanguage) {
    AppState s = StateWithHelp(1);
    ScriptedRandom random;
    WidgetHost host(s, random);
    host.showHelp(QString());
    ASSERT_NE(host.helpWindow(), nullptr);
    EXPECT_TRUE(host.helpWindow()->isVisible());
    EXPECT_TRUE(host.helpWindow()->currentPage().toString().endsWith("ZolvekFr/index.html"));
    host.showHelp("checker");
    EXPECT_TRUE(host.helpWindow()->currentPage().toString().endsWith("ZolvekFr/checker.html"));
    host.helpWindow()->close();
    QCoreApplication::processEvents(); // deleted on close
    // This runs the deleteLater posted on close, which processEvents outside an event loop leaves
    // pending; only then is helpWindow() expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.helpWindow(), nullptr);

    // A code without pages of its own follows the language of the screens.
    AppState odd = StateWithHelp(0);
    // Xx has no folder of its own; with the state of index 0 the page is expected to come from
    // ZolvekGe.
    odd.LangCode = QStringLiteral("Xx");
    odd.HelpFile = QStringLiteral("ZolvekXx");
    EXPECT_EQ(HelpWindow::TopicUrl(odd, "atoms").toString(), "qrc:/help/ZolvekGe/atoms.html");
}

// Every page starts without a horizontal scroll bar: the window opens as
// wide as its widest picture needs, within the screen, and a picture wider
// than the browser is scaled to its width (also after the window was made
// narrow).
TEST(HelpWindow, NoPageStartsWithAHorizontalScrollBar) {
    const QStringList topics = {"index", "elements", "formulas",  "balancing", "equations",
                                "atoms", "ions",     "reactions", "checker",   "levels"};
    for (int index = 0; index < 3; ++index) {
        AppState s = StateWithHelp(index);
        HelpWindow help(s);
        const QRect available = help.screen()->availableGeometry();
        EXPECT_LE(help.width(), available.width());
        EXPECT_LE(help.height(), available.height());
        help.show();
        auto* browser = Child<QTextBrowser>(&help, "HelpBrowser");
        // First at the width the window opened with, then narrowed to 480, where wide pictures
        // must be scaled down to fit.
        for (const int width : {help.width(), 480}) {
            help.resize(width, help.height());
            QCoreApplication::processEvents();
            for (const QString& t : topics) {
                help.showTopic(t);
                // processEvents lets the new page lay out before the scroll bar's range is read; a
                // maximum of 0 means there is nothing to scroll sideways.
                QCoreApplication::processEvents();
                EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0)
                    << s.LangCode.toStdString() << " " << t.toStdString() << " at " << width;
            }
        }
    }
}
