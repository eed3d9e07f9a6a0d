// Every text of the text tables and the help pages, read as a teacher reads a
// printout: French sets its spaces before the high punctuation marks, and each
// audience is addressed one way in each language.

#include "app/BuiltInData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr int German = 0;
constexpr int French = 1;

struct Text {
    QString where; // "FrmElmData row 17", "ZolvekFr/index.html"
    QString text;
};

// The text tables of every data object, in one language.
std::vector<Text> TableTexts(int langIndex, bool teachers) {
    std::vector<Text> texts;
    const QStringList files = QDir(QStringLiteral(":/data")).entryList({QStringLiteral("*.json")});
    EXPECT_GE(files.size(), 8);
    for (const QString& file : files) {
        const QString object = file.chopped(5);
        // The class overview is the teachers' window; every other table speaks
        // to the pupil.
        if ((object == u"FrmClassOverviewData") != teachers)
            continue;
        for (const char* key : {"LstRtext", "Rtext"}) {
            const QStringList& rows =
                BuiltInData::sublist(object, QString::fromLatin1(key), langIndex);
            for (int i = 0; i < rows.size(); ++i)
                texts.push_back(
                    {object + QStringLiteral(" row ") + QString::number(i), rows.at(i)});
        }
    }
    return texts;
}

// The visible text of a help page: no tags, no code samples, entities decoded.
QString VisibleText(QString html) {
    html.remove(QRegularExpression(QStringLiteral("<code>.*?</code>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|[a-z]+);"));
    QString text;
    qsizetype at = 0;
    for (auto m = entity.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        text += html.mid(at, match.capturedStart() - at);
        const QString name = match.captured(1);
        if (name.startsWith(u'#'))
            text += QChar(name.mid(1).toInt());
        else if (name == u"nbsp")
            text += QChar(0x00A0);
        else if (name == u"gt")
            text += u'>';
        else if (name == u"lt")
            text += u'<';
        else if (name == u"amp")
            text += u'&';
        else
            text += QStringLiteral("&") + name + u';';
        at = match.capturedEnd();
    }
    return text + html.mid(at);
}

// The help pages of one language; the teachers' pages are the level and the
// class-overview pages.
std::vector<Text> HelpTexts(const QString& code, bool teachers) {
    std::vector<Text> texts;
    const QString folder = QStringLiteral(":/help/Zolvek") + code;
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")});
    EXPECT_GE(pages.size(), 10) << folder.toStdString();
    for (const QString& page : pages) {
        if ((page == u"levels.html" || page == u"overview.html") != teachers)
            continue;
        QFile file(folder + u'/' + page);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        texts.push_back({code + u'/' + page, VisibleText(QString::fromUtf8(file.readAll()))});
    }
    return texts;
}

// The places where a French text puts a mark without its space: a narrow
// no-break space before ! ? ; and a no-break space before :. A mark that opens
// a text follows a name the code puts before it, and carries its space there.
// "max!" is the level's name, the same in every language.
QStringList MissingSpaces(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("max!"), QStringLiteral("max"));
    QStringList faults;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c != u'!' && c != u'?' && c != u';' && c != u':')
            continue;
        const QChar wanted = c == u':' ? QChar(0x00A0) : QChar(0x202F);
        if (i == 0 || t.at(i - 1) != wanted)
            faults << t.mid(std::max<qsizetype>(0, i - 20), 24);
    }
    return faults;
}

TEST(FrenchTypography, EveryTableTextSetsTheSpaceBeforeItsMarks) {
    std::vector<Text> texts = TableTexts(French, false);
    for (Text& t : TableTexts(French, true))
        texts.push_back(std::move(t));
    ASSERT_GT(texts.size(), 500u);
    for (const Text& t : texts)
        EXPECT_TRUE(MissingSpaces(t.text).isEmpty())
            << t.where.toStdString() << ": " << MissingSpaces(t.text).join(" | ").toStdString();
}

TEST(FrenchTypography, EveryHelpPageSetsTheSpaceBeforeItsMarks) {
    std::vector<Text> pages = HelpTexts(QStringLiteral("Fr"), false);
    for (Text& t : HelpTexts(QStringLiteral("Fr"), true))
        pages.push_back(std::move(t));
    for (const Text& t : pages)
        EXPECT_TRUE(MissingSpaces(t.text).isEmpty())
            << t.where.toStdString() << ": " << MissingSpaces(t.text).join(" | ").toStdString();
}

// The rule itself, on the cases that matter: a mark after a word, after a
// closing bracket, with an ordinary space, at the start of a piece, and the
// level's name.
TEST(FrenchTypography, TheCheckFindsWhatAPrinterWouldMend) {
    EXPECT_EQ(MissingSpaces(QStringLiteral("Nom:")).size(), 1);
    EXPECT_EQ(MissingSpaces(QStringLiteral("Nom :")).size(), 1);
    EXPECT_EQ(MissingSpaces(QStringLiteral("(métal)!")).size(), 1);
    EXPECT_EQ(MissingSpaces(QStringLiteral("sodium\u00a0?")).size(), 1);
    EXPECT_EQ(MissingSpaces(QStringLiteral("!")).size(), 1);
    EXPECT_TRUE(MissingSpaces(QStringLiteral("Nom\u00a0: sodium\u202f?")).isEmpty());
    EXPECT_TRUE(MissingSpaces(QStringLiteral("\u202f!")).isEmpty());
    EXPECT_TRUE(MissingSpaces(QStringLiteral("niveau max!")).isEmpty());
}

// Which ways of address a text uses, as found by their words.
struct AddressForms {
    bool formal = false;
    bool familiar = false;
};

AddressForms FormsIn(const std::vector<Text>& texts, int langIndex, QStringList* familiarPlaces) {
    // German "Sie" is formal only inside a sentence ("Geben Sie"), "sie" and
    // a "Sie" that opens a sentence may be "they"; "Ihr" likewise.
    static const QRegularExpression germanFormal(
        QStringLiteral("(?<![.!?:]\\s)(?<!^)\\b(Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression germanFamiliar(
        QStringLiteral("\\b(du|dich|dir|dein|deine|deinen|deinem|deiner|deines)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression frenchFormal(
        QStringLiteral("\\b(vous|votre|vos)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Lower case: "Te" and "Ta" are element symbols.
    static const QRegularExpression frenchFamiliar(
        QStringLiteral("\\b(tu|Tu|te|toi|ton|Ton|ta|tes|Tes)\\b|\\bt'"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression& formal = langIndex == German ? germanFormal : frenchFormal;
    const QRegularExpression& familiar = langIndex == German ? germanFamiliar : frenchFamiliar;
    AddressForms forms;
    for (const Text& t : texts) {
        forms.formal = forms.formal || formal.match(t.text).hasMatch();
        const auto m = familiar.match(t.text);
        if (m.hasMatch()) {
            forms.familiar = true;
            *familiarPlaces << t.where + QStringLiteral(": ") + m.captured(0);
        }
    }
    return forms;
}

// The pupils read the program's messages and their help pages; the teachers
// read the level and class-overview pages and the class overview. Each
// audience is addressed one way: the program says "Sie" and "vous".
TEST(AddressForms, EachAudienceIsAddressedOneWay) {
    const struct {
        int langIndex;
        const char* code;
    } languages[] = {{German, "Ge"}, {French, "Fr"}};
    for (const auto& l : languages) {
        for (const bool teachers : {false, true}) {
            std::vector<Text> texts = TableTexts(l.langIndex, teachers);
            for (Text& t : HelpTexts(QString::fromLatin1(l.code), teachers))
                texts.push_back(std::move(t));
            QStringList familiar;
            const AddressForms forms = FormsIn(texts, l.langIndex, &familiar);
            SCOPED_TRACE(std::string(l.code) + (teachers ? " teachers" : " pupils"));
            EXPECT_TRUE(forms.formal);
            EXPECT_FALSE(forms.familiar) << familiar.join(", ").toStdString();
        }
    }
}

} // namespace
