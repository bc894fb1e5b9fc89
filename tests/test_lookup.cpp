// The search and the display operation, driven through plain substitutes of the window's
// controls over the real content.
#include "dictionary/content.h"
#include "dictionary/lookup.h"
#include "dictionary/store.h"
#include "support/contentstore.h"
#include "support/lookupcases.h"

#include <QTest>

using namespace Qt::StringLiterals;
using dictionary::Index;

namespace {

std::u16string u16(const QString& text)
{
    return text.toStdU16String();
}
QString qs(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

QString storeLineText(Index index)
{
    return qs(storeLine(index));
}

} // namespace

class LookupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void assembly()
    {
        MemoryLines store = assembledStore();
        QCOMPARE(store.count(), Index(556));
        QCOMPARE(store.currentIndex(), dictionary::noIndex);
        QVERIFY(store.currentLine().empty());
        QCOMPARE(qs(store.line(306)), u"НАНИЗМ - общая задержка, роста."_s);
        QVERIFY(qs(store.line(307)).startsWith(u"НЕВРИНОМА"_s));
        QVERIFY(qs(store.line(555)).startsWith(u"ЯТРОГЕНИЯ"_s));

        MemoryLines firstOnly(dictionary::storeFirstPart());
        dictionary::assembleStore(firstOnly, MemoryLines());
        QCOMPARE(firstOnly.count(), Index(307));
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selection");
        // Each row types its text letter by letter into a fresh window after its first
        // activation, which selects term 0.
        for (const auto& row : lookupcases::searchCases())
            QTest::newRow(row.name) << QStringView(row.typed).toString() << int(row.selection);
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(int, selection);
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store);
        window.activate();
        QCOMPARE(window.selection(), Index(0));
        QCOMPARE(window.caret(), std::size_t(0));

        window.type(u16(typed));
        QCOMPARE(window.selection(), Index(selection));
        QVERIFY(window.definition().empty());
        QCOMPARE(window.caret(), window.text().size());
        QCOMPARE(window.changes, int(typed.size()));
    }

    void everyChangeEmptiesTheDefinition()
    {
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store);
        window.activate();
        window.type(u"ане");
        window.enter();
        QVERIFY(!window.definition().empty());
        window.type(u"я"); // no term begins with "аневризмая"
        QVERIFY(window.definition().empty());
        QCOMPARE(window.selection(), Index(34));
    }

    void display_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosen"); // selected in the list before Enter; -1 leaves it
        QTest::addColumn<bool>("notifySameText");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("searchText");
        for (const auto& row : lookupcases::displayCases())
            QTest::newRow(row.name)
                << QStringView(row.typed).toString() << int(row.chosen) << row.notifySameText
                << int(row.shown) << QStringView(row.searchText).toString();
    }

    void display()
    {
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(bool, notifySameText);
        QFETCH(int, shown);
        QFETCH(QString, searchText);
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store, notifySameText);
        window.activate();
        window.type(u16(typed));
        if (chosen >= 0)
            window.select(Index(chosen));

        window.enter();
        QCOMPARE(qs(window.text()), searchText);
        QCOMPARE(window.selection(), Index(shown));
        QCOMPARE(store.currentIndex(), Index(shown));
        QCOMPARE(qs(window.definition()), storeLineText(Index(shown)));
        QCOMPARE(window.caret(), window.text().size());
    }

    void activationRerunsTheSearch()
    {
        // After the About dialog: the definition goes and the first match is selected again.
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store);
        window.activate();
        window.type(u"круп");
        window.select(242);
        window.enter();
        QCOMPARE(window.selection(), Index(242));
        window.activate();
        QVERIFY(window.definition().empty());
        QCOMPARE(window.selection(), Index(241));
        QCOMPARE(qs(window.text()), u"круп"_s);
    }

    void emptyTermList()
    {
        MemoryLines store;
        SubstituteControls window({}, store);
        window.activate();
        QCOMPARE(window.selection(), dictionary::noIndex);
        QVERIFY(window.definition().empty());
        window.enter();
        QVERIFY(window.text().empty());
        QCOMPARE(store.currentIndex(), dictionary::noIndex);
        QVERIFY(window.definition().empty());
    }

    void longTextReadsOnlyWhatCanMatch()
    {
        // A pasted megabyte is measured, but none of it is copied or folded: no term is that long.
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store);
        window.activate();
        window.type(u"ане");
        window.readUnits = 0;
        window.paste(std::u16string(1 << 20, u'а'));
        QCOMPARE(window.selection(), Index(34));
        QVERIFY(window.definition().empty());
        QCOMPARE(window.readUnits, std::size_t(0));

        window.paste(u"аневризма");
        QCOMPARE(window.selection(), Index(34));
        QCOMPARE(window.readUnits, std::size_t(9));
    }
};

QTEST_GUILESS_MAIN(LookupTest)
#include "test_lookup.moc"
