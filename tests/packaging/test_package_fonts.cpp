// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// Every window drawn with no fonts but the ones the package depends on, and once with a wider
// face alone. run-with-fonts.cmake starts this with a fontconfig configuration that lists only
// those packages' font files, and names the set in FONT_SET: "package" or "dejavu".
//
// With the package's fonts every caption and the About note show whole. With the wider face
// nothing is lost without a word: the note scrolls, and the labels it cuts are named below.
#include "forms/label.h"
#include "forms/multilinetextbox.h"
#include "look/fonts.h"
#include "support/freshprogram.h"
#include "support/testmain.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/endlog.h"
#include "windows/logo.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum class FontSet { Package, DejaVu };

std::optional<FontSet> fontSet()
{
    const QByteArray name = qgetenv("FONT_SET");
    if (name == "package")
        return FontSet::Package;
    if (name == "dejavu")
        return FontSet::DejaVu;
    return std::nullopt;
}

forms::Form& showWindow(windows::Program& program, const QString& name)
{
    forms::Form* form = nullptr;
    if (name == u"logo"_s)
        form = &program.splash();
    else if (name == u"Diction"_s)
        form = &program.dictionaryWindow();
    else if (name == u"about"_s)
        form = &program.aboutDialog();
    else
        form = &program.closingWindow();
    form->Show();
    return *form;
}

QString describe(const QRectF& rect)
{
    return u"%1×%2 px at %3,%4"_s.arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// What of a label's caption its box does not show: the caption wrapped in the box, as the
// label draws it, against the part of the box its window shows (a box may reach past the
// window's edge, which clips it). Nothing when it shows whole.
std::optional<QString> labelCut(const forms::Label& label)
{
    const QRectF box = label.contentsRect();
    const int flags = int(label.alignment()) | Qt::TextWordWrap;
    const QRectF needed = QFontMetricsF(label.font()).boundingRect(box, flags, label.text());
    const QRectF shown =
        QRectF(label.geometry().intersected(label.parentWidget()->rect())).translated(-label.pos());
    if (shown.contains(needed))
        return std::nullopt;
    return u"\"%1\" in %2 %3 pt needs %4, and %5 of its box show"_s.arg(label.text())
        .arg(QFontInfo(label.font()).family())
        .arg(label.font().pointSizeF())
        .arg(describe(needed), describe(shown));
}

// The end of the note's last line of text (the note ends with a line break, after which
// nothing is drawn).
QTextCursor endOfText(const QPlainTextEdit& note)
{
    QTextBlock block = note.document()->lastBlock();
    while (block.isValid() && block.text().trimmed().isEmpty())
        block = block.previous();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    return cursor;
}

bool endInView(const QPlainTextEdit& note)
{
    return note.cursorRect(endOfText(note)).bottom() < note.viewport()->height();
}

// A line of the note wider than the box: a word too long to wrap.
std::optional<QString> tooWide(const QPlainTextEdit& note)
{
    for (QTextBlock block = note.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.naturalTextWidth() > line.width())
                return block.text().mid(line.textStart(), line.textLength());
        }
    }
    return std::nullopt;
}

// A line laid out for another width than the viewport's, as when a scroll bar came or went
// after the layout: centred lines then stand off the box's centre.
std::optional<qreal> notAcrossViewport(const QPlainTextEdit& note)
{
    const qreal across = note.viewport()->width() - 2 * note.document()->documentMargin();
    for (QTextBlock block = note.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            if (layout->lineAt(i).width() != across)
                return layout->lineAt(i).width();
        }
    }
    return std::nullopt;
}

} // namespace

class PackageFontsTest : public QObject {
    Q_OBJECT

private:
    FreshProgram runtime_;
    FontSet set_ = FontSet::Package;

private Q_SLOTS:
    void initTestCase()
    {
        const std::optional<FontSet> set = fontSet();
        QVERIFY2(set, "FONT_SET names no font set: run through run-with-fonts.cmake");
        set_ = *set;
    }

    void init() { runtime_.start(); }

    void cleanup() { runtime_.stop(); }

    void onlyTheSetsFontsAreThere()
    {
        // Proves that the configuration is in force: the machine's other fonts are out.
        QStringList expected{u"DejaVu Sans"_s, u"DejaVu Sans Mono"_s, u"DejaVu Serif"_s};
        if (set_ == FontSet::Package)
            expected << u"Liberation Mono"_s << u"Liberation Sans"_s << u"Liberation Serif"_s;
        QStringList families = QFontDatabase::families();
        // fontconfig's generic names, which Qt lists as families of their own.
        for (const QString& generic : {u"Monospace"_s, u"Sans Serif"_s, u"Serif"_s})
            families.removeAll(generic);
        families.sort();
        expected.sort();
        QVERIFY2(families == expected, qPrintable(families.join(u", "_s)));
    }

    void facesStandInForTheNamedOnes_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("dejavu");
        QTest::newRow("MS Sans Serif")
            << u"MS Sans Serif"_s << u"Liberation Sans"_s << u"DejaVu Sans"_s;
        QTest::newRow("Arial") << u"Arial"_s << u"Liberation Sans"_s << u"DejaVu Sans"_s;
        QTest::newRow("Arial Black") << u"Arial Black"_s << u"DejaVu Sans"_s << u"DejaVu Sans"_s;
    }

    void facesStandInForTheNamedOnes()
    {
        QFETCH(QString, face);
        QFETCH(QString, package);
        QFETCH(QString, dejavu);
        const QFont font = look::makeFixedTextFont(face, 9);
        QCOMPARE(QFontInfo(font).family(), set_ == FontSet::Package ? package : dejavu);
    }

    // Each window with its labels, and what the wider face does to them: the labels it cuts
    // and the text boxes that scroll to show all of their text.
    void textsShowWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("labels");
        QTest::addColumn<QStringList>("cutByDejaVu");
        QTest::addColumn<QStringList>("scrollWithDejaVu");
        QTest::newRow("logo") << u"logo"_s << 5 << QStringList{u"Label4"_s} << QStringList();
        QTest::newRow("Diction") << u"Diction"_s << 2 << QStringList{u"Label4"_s} << QStringList();
        QTest::newRow("about") << u"about"_s << 4 << QStringList{u"Label4"_s}
                               << QStringList{u"Text1"_s};
        QTest::newRow("EndLog") << u"EndLog"_s << 12
                                << QStringList{u"Label4"_s, u"Label5"_s, u"Label7"_s, u"Label9"_s}
                                << QStringList();
    }

    void textsShowWhole()
    {
        QFETCH(QString, window);
        QFETCH(int, labels);
        QFETCH(QStringList, cutByDejaVu);
        QFETCH(QStringList, scrollWithDejaVu);
        forms::Form& form = showWindow(runtime_.program(), window);
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QStringList cut;
        QString why;
        const QList<forms::Label*> found = form.findChildren<forms::Label*>();
        QCOMPARE(found.size(), labels);
        for (const forms::Label* label : found) {
            if (const std::optional<QString> lost = labelCut(*label)) {
                cut << label->objectName();
                why += u"\n    "_s + label->objectName() + u": "_s + *lost;
            }
        }

        QStringList scrolled;
        for (forms::MultiLineTextBox* note : form.findChildren<forms::MultiLineTextBox*>()) {
            const std::optional<QString> wide = tooWide(*note);
            QVERIFY2(!wide,
                     qPrintable(u"a line wider than the box: "_s + wide.value_or(QString())));
            const std::optional<qreal> width = notAcrossViewport(*note);
            QVERIFY2(!width, qPrintable(u"a line %1 pixels wide in a viewport %2 wide"_s
                                            .arg(width.value_or(0))
                                            .arg(note->viewport()->width())));
            QScrollBar* bar = note->verticalScrollBar();
            QCOMPARE(bar->value(), 0);
            if (endInView(*note)) {
                QVERIFY2(!bar->isVisible(), "a scroll bar beside a text that fits");
                continue;
            }
            // Reachable: a scroll bar says there is more, and scrolling to its end shows the
            // last line.
            scrolled << note->objectName();
            QVERIFY2(bar->isVisible(), qPrintable(note->objectName() + u" is cut, unscrollable"_s));
            bar->setValue(bar->maximum());
            QVERIFY2(endInView(*note),
                     qPrintable(note->objectName() + u" scrolls short of its end"_s));
        }

        const bool package = set_ == FontSet::Package;
        cut.sort();
        cutByDejaVu.sort();
        QVERIFY2(cut == (package ? QStringList() : cutByDejaVu),
                 qPrintable(u"cut: "_s + cut.join(u", "_s) + why));
        QCOMPARE(scrolled, package ? QStringList() : scrollWithDejaVu);
    }
};

FORMS_TEST_MAIN(PackageFontsTest)

#include "test_package_fonts.moc"
