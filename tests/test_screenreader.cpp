// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// What a screen reader is told while the dictionary is used: the accessibility events the
// window sends. Qt sends them only while assistive technology listens, so the test runs on an
// X server with an accessibility bus of its own (tests/atspi-session); elsewhere it skips.
#include "forms/runtime.h"
#include "support/freshprogram.h"
#include "support/modal.h"
#include "support/testmain.h"
#include "support/typing.h"
#include "windows/diction.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Heard {
    QPointer<QObject> object;
    QAccessible::Event type;
    QString name; // of the object, or of its child the event is about
    QAccessible::Role role;
};

// Every event sent while it lives, in place of the bridge to the screen reader.
class Ear {
public:
    Ear()
        : previous_(QAccessible::installUpdateHandler(&hear))
    {
        current_ = this;
    }
    ~Ear()
    {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    Q_DISABLE_COPY_MOVE(Ear)

    QList<Heard> take() { return std::exchange(heard_, {}); }

private:
    static void hear(QAccessibleEvent* event)
    {
        const QAccessibleInterface* about = event->accessibleInterface();
        current_->heard_.append({event->object(), event->type(),
                                 about ? about->text(QAccessible::Name) : QString(),
                                 about ? about->role() : QAccessible::NoRole});
    }

    static inline Ear* current_ = nullptr;
    QAccessible::UpdateHandler previous_;
    QList<Heard> heard_;
};

bool within(const QObject* object, const QWidget& control)
{
    for (; object; object = object->parent()) {
        if (object == &control)
            return true;
    }
    return false;
}

QString describe(const QList<Heard>& heard)
{
    QStringList lines;
    for (const Heard& event : heard) {
        const QString from = event.object
                                 ? QString::fromLatin1(event.object->metaObject()->className())
                                 : u"(gone)"_s;
        lines << u"%1 from %2 \"%3\""_s.arg(int(event.type)).arg(from, event.name);
    }
    return lines.join(u"; "_s);
}

// What a screen reader speaks of the notifications that appeared, in order.
QStringList notifications(const QList<Heard>& heard)
{
    QStringList told;
    for (const Heard& event : heard) {
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            told << event.name;
    }
    return told;
}

bool anyFocus(const QList<Heard>& heard)
{
    return std::any_of(heard.begin(), heard.end(),
                       [](const Heard& event) { return event.type == QAccessible::Focus; });
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private:
    FreshProgram runtime_;
    Diction* window_ = nullptr;

    Diction& window() { return *window_; }

    // What came from the hidden lists, and what claimed the focus for anything but the
    // control that has it.
    QList<Heard> strayEvents(const QList<Heard>& heard)
    {
        QList<Heard> stray;
        for (const Heard& event : heard) {
            const bool hidden =
                within(event.object, window().List2) || within(event.object, window().List3);
            const auto* focus = QApplication::focusWidget();
            const bool falseFocus =
                event.type == QAccessible::Focus && focus && !within(event.object, *focus);
            if (hidden || falseFocus)
                stray << event;
        }
        return stray;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QSKIP("no accessibility bus to tell: run through tests/atspi-session");
        // The bridge finds the accessibility bus once the event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    void init()
    {
        runtime_.start();
        window_ = &runtime_.program().dictionaryWindow();
        window_->Show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }

    void cleanup() { runtime_.stop(); }

    void lookupTellsOfTheVisibleControlsOnly_data()
    {
        QTest::addColumn<bool>("inList");
        QTest::newRow("Enter in the search box") << false;
        QTest::newRow("Enter in the term list") << true;
    }

    void lookupTellsOfTheVisibleControlsOnly()
    {
        // Typing moves the term list's selection and Enter the hidden store's; neither list
        // has the focus, and neither may say it has, nor may the hidden one say anything.
        QFETCH(bool, inList);
        Ear ear;
        typeText(&window().Edit1, u"ане"_s);
        QWidget* target = &window().Edit1;
        if (inList) {
            QTest::keyClick(&window().Edit1, Qt::Key_Down);
            target = &window().List1;
        }
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(window().List2.ListIndex(), 34);
        const QList<Heard> heard = ear.take();
        QVERIFY2(strayEvents(heard).isEmpty(), qPrintable(describe(strayEvents(heard))));

        // The screen reader does hear the visible controls: the search text and the definition
        // as they change, and the list's items as the arrows move through it.
        const auto from = [&](const QWidget& control, QAccessible::Event type) {
            return std::count_if(heard.begin(), heard.end(), [&](const Heard& event) {
                return event.type == type && within(event.object, control);
            });
        };
        QVERIFY(from(window().Edit1, QAccessible::TextInserted) > 0);
        QVERIFY(from(window().edit2, QAccessible::TextInserted) +
                    from(window().edit2, QAccessible::TextUpdated) >
                0);
        window().List1.SetFocus();
        ear.take();
        QTest::keyClick(&window().List1, Qt::Key_Down);
        const QList<Heard> moved = ear.take();
        QVERIFY2(std::any_of(moved.begin(), moved.end(),
                             [&](const Heard& event) {
                                 return event.type == QAccessible::Focus &&
                                        event.object == &window().List1 &&
                                        event.name == window().List1.Text();
                             }),
                 qPrintable(describe(moved)));
    }

    void typingTellsTheHighlightedTerm_data()
    {
        // What each letter, typed as fast as the window takes them, tells: the term it newly
        // highlights, or nothing where the highlight stays.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("ане") << u"ане"_s << QStringList{{}, u"анамнез"_s, u"аневризма"_s};
        QTest::newRow("серд") << u"серд"_s
                              << QStringList{
                                     u"сальпингит"_s, u"секвестр"_s, u"сердце тигрвое"_s, {}};
        QTest::newRow("no match after a match") << u"аня"_s << QStringList{{}, u"анамнез"_s, {}};
    }

    void typingTellsTheHighlightedTerm()
    {
        // The focus stays in the search box, and nothing claims it.
        QFETCH(QString, typed);
        QFETCH(QStringList, told);
        Ear ear;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            typeText(&window().Edit1, typed.mid(i, 1));
            const QList<Heard> heard = ear.take();
            const QStringList expected = told[i].isEmpty() ? QStringList() : QStringList{told[i]};
            QVERIFY2(notifications(heard) == expected, qPrintable(describe(heard)));
            QVERIFY2(!anyFocus(heard), qPrintable(describe(heard)));
        }
        QCOMPARE(QApplication::focusWidget(), &window().Edit1);
        QCOMPARE(window().Edit1.Text(), typed);
    }

    void displayTellsTheDefinition_data()
    {
        // Typed, then moved in the term list, then how the display is asked for, and which
        // term it shows. The search inside the display tells nothing of its own: on «круп»,
        // chosen in the list, it passes «крупозный» on the way.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("shown");
        QTest::newRow("Enter in the search box") << u"ане"_s << 0 << u"box"_s << 34;
        QTest::newRow("Enter in the term list") << u"ане"_s << 1 << u"list"_s << 35;
        QTest::newRow("a double-click") << u"ане"_s << 2 << u"click"_s << 36;
        QTest::newRow("Enter in the list on «круп»") << u"кру"_s << 1 << u"list"_s << 242;
    }

    void displayTellsTheDefinition()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, how);
        QFETCH(int, shown);
        typeText(&window().Edit1, typed);
        QWidget* focus = &window().Edit1;
        if (downs > 0) {
            window().List1.SetFocus();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(&window().List1, Qt::Key_Down);
            focus = &window().List1;
        }
        Ear ear;
        if (how == u"click") {
            QListWidget& list = window().List1;
            const QPoint at = list.visualItemRect(list.currentItem()).center();
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(focus, Qt::Key_Return);
        }
        QCOMPARE(window().List2.ListIndex(), shown);
        const QList<Heard> heard = ear.take();
        QVERIFY2(notifications(heard) == QStringList{window().edit2.Text()},
                 qPrintable(describe(heard)));
        QVERIFY(window().edit2.Text().size() > 20);
        // Nothing claims the focus; in the list, which has it, Qt tells of the item the display
        // leaves current, as of every move there.
        QVERIFY2(strayEvents(heard).isEmpty(), qPrintable(describe(strayEvents(heard))));
        if (focus == &window().Edit1)
            QVERIFY2(!anyFocus(heard), qPrintable(describe(heard)));
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    void activationTellsNothing()
    {
        // Closing the About dialog brings the highlight back to the search text's first
        // match: that is the window's activation, no change of the search text, and the
        // screen reader speaks the window and its focus as it comes back.
        typeText(&window().Edit1, u"ане"_s);
        window().List1.SetFocus();
        QTest::keyClick(&window().List1, Qt::Key_Down);
        QTest::keyClick(&window().List1, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), &window().Edit1);
        QCOMPARE(window().List1.ListIndex(), 35);
        Ear ear;
        whenModalOpens([](QWidget&) {});
        window().Oprogramme.trigger();
        QCOMPARE(window().List1.ListIndex(), 34);
        const QList<Heard> heard = ear.take();
        QVERIFY2(notifications(heard).isEmpty(), qPrintable(describe(heard)));
    }

    void enteringTheListTellsItsTerm_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }

    void enteringTheListTellsItsTerm()
    {
        // Qt tells of the list alone; the term the user starts from follows, and is the last
        // word on the focus.
        QFETCH(int, key);
        typeText(&window().Edit1, u"ане"_s);
        Ear ear;
        QTest::keyClick(&window().Edit1, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), &window().List1);
        QList<Heard> focus;
        QTRY_VERIFY([&] {
            for (const Heard& event : ear.take()) {
                if (event.type == QAccessible::Focus)
                    focus << event;
            }
            return !focus.isEmpty() && focus.last().name == u"аневризма"_s;
        }());
        QCOMPARE(focus.last().object, &window().List1);
    }

    void menuBarNamesTheMenuInCyrillic()
    {
        // F10: the screen reader is told the menu's title has the focus, and hears its name.
        Ear ear;
        QTest::keyClick(&window().Edit1, Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), window().menuBar());
        const QList<Heard> heard = ear.take();
        QVERIFY2(std::any_of(heard.begin(), heard.end(),
                             [](const Heard& event) {
                                 return event.type == QAccessible::Focus && event.name == u"Меню"_s;
                             }),
                 qPrintable(describe(heard)));
        QTest::keyClick(window().menuBar(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), &window().Edit1);
    }
};

FORMS_TEST_MAIN(ScreenReaderTest)
#include "test_screenreader.moc"
