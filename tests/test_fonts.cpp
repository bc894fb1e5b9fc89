// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The faces of the windows' fixed texts. A label is drawn in its face alone, with no fallback
// faces, so the face the machine resolves it to must have every character of its caption;
// the controls that show what a user types or pastes keep the fallback faces.
#include "forms/application.h"
#include "forms/label.h"
#include "look/fonts.h"
#include "support/freshprogram.h"
#include "support/testmain.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/endlog.h"
#include "windows/logo.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

forms::Form& openWindow(windows::Program& program, const QString& name)
{
    if (name == u"splash"_s)
        return program.splash();
    if (name == u"dictionary"_s)
        return program.dictionaryWindow();
    if (name == u"about"_s)
        return program.aboutDialog();
    return program.closingWindow();
}

// The characters of `text` that the face `font` resolves to lacks.
QString notInFace(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (!metrics.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

// The text laid out on one line as a label draws it: the faces of its glyph runs, and how many
// glyphs come out as the face's box for a character it lacks.
struct Drawn {
    QStringList faces;
    int boxes = 0;
};

Drawn layOut(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    Drawn drawn;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        if (!drawn.faces.contains(face))
            drawn.faces << face;
        for (const quint32 glyph : run.glyphIndexes())
            drawn.boxes += glyph == 0 ? 1 : 0;
    }
    return drawn;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private:
    FreshProgram runtime_;

    // Every window, with how many labels it has.
    static void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("labels");
        QTest::newRow("splash") << u"splash"_s << 5;
        QTest::newRow("dictionary") << u"dictionary"_s << 2;
        QTest::newRow("about") << u"about"_s << 4;
        QTest::newRow("closing") << u"closing"_s << 12;
    }

private Q_SLOTS:
    void init() { runtime_.start(); }

    void cleanup() { runtime_.stop(); }

    void checksCatchAMissingCharacter()
    {
        // No face the labels use has Han characters; without fallback faces one is a box.
        const QFont font = look::makeFixedTextFont(u"Arial"_s, 9);
        const QString text = u"Квалерна 漢"_s;
        QCOMPARE(notInFace(font, text), u"漢"_s);
        QCOMPARE(layOut(font, text).boxes, 1);
    }

    void labelFacesHaveEveryCharacterOfTheirCaptions_data() { windows_data(); }

    void labelFacesHaveEveryCharacterOfTheirCaptions()
    {
        QFETCH(QString, window);
        QFETCH(int, labels);
        const QList<forms::Label*> found =
            openWindow(runtime_.program(), window).findChildren<forms::Label*>();
        QCOMPARE(found.size(), labels);
        for (const forms::Label* label : found) {
            const QFont font = label->font();
            const QString caption = label->text();
            const QString face = QFontInfo(font).family();
            const QString missing = notInFace(font, caption);
            const Drawn drawn = layOut(font, caption);
            const QByteArray where =
                (u'"' + caption + u"\" in "_s + face + u' ' + QString::number(font.pointSizeF()) +
                 u" pt, lacking \""_s + missing + u"\", drawn in "_s + drawn.faces.join(u", "))
                    .toUtf8();
            QVERIFY2(font.styleStrategy() & QFont::NoFontMerging, where.constData());
            QVERIFY2(!caption.isEmpty(), where.constData());
            QVERIFY2(missing.isEmpty(), where.constData());
            QVERIFY2(drawn.faces == QStringList{face}, where.constData());
            QVERIFY2(drawn.boxes == 0, where.constData());
        }
    }

    void controlsForAnyTextKeepTheFallbackFaces_data() { windows_data(); }

    void controlsForAnyTextKeepTheFallbackFaces()
    {
        QFETCH(QString, window);
        const forms::Form& form = openWindow(runtime_.program(), window);
        for (const QWidget* control : form.findChildren<QWidget*>()) {
            if (!qobject_cast<const forms::Label*>(control))
                QVERIFY2(!(control->font().styleStrategy() & QFont::NoFontMerging),
                         control->metaObject()->className());
        }
    }

    void typedTextComesFromAnotherFaceWhereTheControlsFaceLacksIt()
    {
        // What a user types, pastes or selects may be anything: a character the face lacks
        // must come from another face, not as a box, as it would in a label.
        Diction& dictionary = runtime_.program().dictionaryWindow();
        const QString typed = u"сердце ✓"_s;
        QFont faceAlone = dictionary.Edit1.font();
        faceAlone.setStyleStrategy(QFont::NoFontMerging);
        if (notInFace(faceAlone, typed).isEmpty())
            QSKIP("the controls' face has every character of the sample itself");
        QCOMPARE(layOut(faceAlone, typed).boxes, 1);
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 &dictionary.Edit1, &dictionary.List1, &dictionary.edit2}) {
            const Drawn drawn = layOut(control->font(), typed);
            QVERIFY2(drawn.boxes == 0, control->metaObject()->className());
            QVERIFY2(drawn.faces.size() == 2, qPrintable(drawn.faces.join(u", ")));
        }
    }
};

FORMS_TEST_MAIN(FontsTest)

#include "test_fonts.moc"
