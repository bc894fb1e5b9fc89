// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// What assistive technology and a dark desktop make of every window: the accessible tree with
// its roles, names and descriptions, the link labels' press action, the list's selection, and
// text that reads on its background under the default palette and a dark one.
#include "forms/runtime.h"
#include "look/color.h"
#include "look/contrast.h"
#include "support/fakeopener.h"
#include "support/freshprogram.h"
#include "support/testmain.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/endlog.h"
#include "windows/logo.h"
#include "windows/publisher.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Window { Splash, Dictionary, About, Closing };

forms::Form& show(windows::Program& program, Window window)
{
    forms::Form* form = nullptr;
    switch (window) {
    case Window::Splash:
        form = &program.splash();
        break;
    case Window::Dictionary:
        form = &program.dictionaryWindow();
        break;
    case Window::About:
        form = &program.aboutDialog(); // modeless here, to look at it at leisure
        break;
    case Window::Closing:
        form = &program.closingWindow();
        break;
    }
    form->Show();
    return *form;
}

bool isRussian(const QString& text)
{
    static const QRegularExpression cyrillic(u"\\p{Cyrillic}"_s);
    return text.contains(cyrillic);
}

// Every object reachable from the window's accessible interface.
QSet<QObject*> accessibleTree(QWidget& window)
{
    QSet<QObject*> reached;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        if (!node || !node->isValid())
            continue;
        reached.insert(node->object());
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return reached;
}

QPalette darkPalette()
{
    // As a dark desktop theme sets it: light text on dark backgrounds, and the highlighted
    // text still white.
    QPalette palette;
    const QColor window(0x2d, 0x2d, 0x2d);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        palette.setColor(group, QPalette::HighlightedText, QColor(0xfa, 0xfa, 0xf0));
    }
    return palette;
}

// The colour a control's text is drawn in, and the colour behind it.
std::pair<QColor, QColor> textAndBackground(const QWidget& control)
{
    if (qobject_cast<const QLabel*>(&control))
        return {control.palette().color(QPalette::WindowText),
                control.parentWidget()->palette().color(QPalette::Window)};
    return {control.palette().color(QPalette::Text), control.palette().color(QPalette::Base)};
}

} // namespace

enum class Palette { Default, DarkFromStart, TurnsDark };

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Palette)

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    FreshProgram runtime_;

    static void addRow(const char* name, Window window, const char* control, QAccessible::Role role,
                       bool described = false)
    {
        QTest::newRow(name) << window << QString::fromLatin1(control) << role << described;
    }

private Q_SLOTS:
    void init() { runtime_.start(); }

    void cleanup()
    {
        runtime_.stop();
        QApplication::setPalette(QPalette());
    }

    void everyControlNamedAndDescribed_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<bool>("described");
        using R = QAccessible::Role;
        addRow("splash", Window::Splash, "", R::Window, true);
        addRow("splash Label1", Window::Splash, "Label1", R::StaticText);
        addRow("splash Label2", Window::Splash, "Label2", R::StaticText);
        addRow("splash Label3", Window::Splash, "Label3", R::StaticText);
        addRow("splash Label4", Window::Splash, "Label4", R::Link, true);
        addRow("splash Label6", Window::Splash, "Label6", R::StaticText);
        addRow("splash Line1", Window::Splash, "Line1", R::Separator);
        addRow("dictionary", Window::Dictionary, "", R::Window);
        addRow("dictionary Edit1", Window::Dictionary, "Edit1", R::EditableText, true);
        addRow("dictionary List1", Window::Dictionary, "List1", R::List, true);
        addRow("dictionary edit2", Window::Dictionary, "edit2", R::EditableText, true);
        addRow("dictionary Label4", Window::Dictionary, "Label4", R::Link, true);
        addRow("dictionary Label6", Window::Dictionary, "Label6", R::StaticText);
        addRow("About", Window::About, "", R::Window);
        addRow("About Label1", Window::About, "Label1", R::StaticText);
        addRow("About Label2", Window::About, "Label2", R::StaticText);
        addRow("About Line1", Window::About, "Line1", R::Separator);
        addRow("About Text1", Window::About, "Text1", R::EditableText, true);
        addRow("About Label3", Window::About, "Label3", R::StaticText);
        addRow("About Label4", Window::About, "Label4", R::Link, true);
        addRow("closing window", Window::Closing, "", R::Window, true);
        addRow("closing Label1", Window::Closing, "Label1", R::StaticText);
        addRow("closing Label5", Window::Closing, "Label5", R::StaticText);
        addRow("closing Label12", Window::Closing, "Label12", R::StaticText);
        for (const char* image : {"Image1", "Image2", "Image3", "Image4"})
            addRow(qPrintable(u"closing "_s + QLatin1StringView(image)), Window::Closing, image,
                   R::Graphic, true);
    }

    void everyControlNamedAndDescribed()
    {
        QFETCH(Window, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(bool, described);
        forms::Form& form = show(runtime_.program(), window);
        QWidget* widget = control.isEmpty() ? &form : form.findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QVERIFY(accessibleTree(form).contains(widget));
        QCOMPARE(accessible->role(), role);
        QVERIFY(!accessible->state().passwordEdit);
        const QString name = accessible->text(QAccessible::Name);
        const QString description = accessible->text(QAccessible::Description);
        if (role != QAccessible::Separator)
            QVERIFY2(isRussian(name), qPrintable(name));
        if (described)
            QVERIFY2(isRussian(description), qPrintable(description));
        QVERIFY2(name != u"Form1"_s && name != u"Form4"_s, "a caption that is never shown");
    }

    void hiddenControlsAndDecorationsOutOfReach_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("control");
        for (const char* shape : {"Shape1", "Shape2", "Shape3"})
            QTest::addRow("splash %s", shape) << Window::Splash << QString::fromLatin1(shape);
        QTest::newRow("dictionary List2") << Window::Dictionary << u"List2"_s;
        QTest::newRow("dictionary List3") << Window::Dictionary << u"List3"_s;
        for (const char* shape : {"Shape1", "Shape2", "Shape3", "Shape4"})
            QTest::addRow("closing %s", shape) << Window::Closing << QString::fromLatin1(shape);
    }

    void hiddenControlsAndDecorationsOutOfReach()
    {
        // The definition store's lists and the drawn rectangles are nothing a user could land
        // on: a screen reader that walks the window never meets them.
        QFETCH(Window, window);
        QFETCH(QString, control);
        forms::Form& form = show(runtime_.program(), window);
        QWidget* widget = form.findChild<QWidget*>(control);
        QVERIFY(widget);
        QVERIFY(!accessibleTree(form).contains(widget));
    }

    void everyNodeSitsWhereItsParentSays_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("splash") << Window::Splash;
        QTest::newRow("dictionary") << Window::Dictionary;
        QTest::newRow("About") << Window::About;
        QTest::newRow("closing window") << Window::Closing;
    }

    void everyNodeSitsWhereItsParentSays()
    {
        // A screen reader asks a node for its parent and its place among the parent's
        // children; both must agree with the way down.
        QFETCH(Window, window);
        forms::Form& form = show(runtime_.program(), window);
        QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&form)};
        int checked = 0;
        while (!pending.isEmpty()) {
            QAccessibleInterface* node = pending.takeLast();
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                QVERIFY(child && child->isValid());
                QCOMPARE(child->parent(), node);
                QCOMPARE(node->indexOfChild(child), i);
                if (child->object() && child->object()->isWidgetType())
                    pending << child;
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }

    void menuNamedInCyrillic()
    {
        // The caption's first letter is a Latin M; a screen reader says the word all the same,
        // in the menu bar and on the open menu.
        auto& dictionary = static_cast<Diction&>(show(runtime_.program(), Window::Dictionary));
        QCOMPARE(dictionary.menu.title(), u"Mеню"_s);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(dictionary.menuBar());
        QCOMPARE(bar->childCount(), 1);
        QAccessibleInterface* title = bar->child(0);
        QCOMPARE(title->role(), QAccessible::MenuItem);
        QCOMPARE(title->text(QAccessible::Name), u"Меню"_s);
        QCOMPARE(title->object(), dictionary.menu.menuAction());
        QCOMPARE(title->parent(), bar);
        QCOMPARE(bar->indexOfChild(title), 0);
        QAccessibleInterface* menu = title->child(0);
        QCOMPARE(menu->object(), &dictionary.menu);
        QCOMPARE(menu->text(QAccessible::Name), u"Меню"_s);
        QCOMPARE(menu->parent(), title);
        QCOMPARE(menu->child(0)->text(QAccessible::Name), u"О программе..."_s);

        // Its action opens the menu, as the keyboard does.
        QAccessibleActionInterface* actions = title->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(dictionary.menu.isVisible());
        QVERIFY(title->state().focused);
        dictionary.menu.hide();
    }

    void termListDescribedByItsKeys()
    {
        // The tooltip stays as the window has always had it; screen readers hear what the keys
        // do, spelt right.
        auto& dictionary = static_cast<Diction&>(show(runtime_.program(), Window::Dictionary));
        QCOMPARE(dictionary.List1.toolTip(), u"Двойной щелчек для выбора"_s);
        const QString description = QAccessible::queryAccessibleInterface(&dictionary.List1)
                                        ->text(QAccessible::Description);
        QVERIFY2(description.contains(u"Enter"_s), qPrintable(description));
        QVERIFY2(description.contains(u"определение"_s), qPrintable(description));
        QVERIFY2(description.contains(u"щелчок"_s), qPrintable(description));
        QVERIFY2(!description.contains(u"щелчек"_s), qPrintable(description));
    }

    void linkLabelsPressThroughAccessibility_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("splash") << Window::Splash;
        QTest::newRow("dictionary") << Window::Dictionary;
        QTest::newRow("About") << Window::About;
    }

    void linkLabelsPressThroughAccessibility()
    {
        // Labels never take the keyboard focus; a screen reader's press action is their key.
        QFETCH(Window, window);
        FakeOpener opener;
        forms::Form& form = show(runtime_.program(), window);
        auto* link = form.findChild<QWidget*>(u"Label4"_s);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(link)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opener.launches(1), QStringList(u"http://"_s + windows::SiteAddress));
    }

    void listItemsReportTheirSelection()
    {
        auto& dictionary = static_cast<Diction&>(show(runtime_.program(), Window::Dictionary));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&dictionary.List1);
        QVERIFY(list->child(0)->state().selected);
        QVERIFY(!list->child(34)->state().selected);
        dictionary.List1.setListIndex(34);
        QVERIFY(list->child(34)->state().selected);
        QCOMPARE(list->child(34)->text(QAccessible::Name), u"аневризма"_s);
        QVERIFY(!list->child(0)->state().selected);
    }

    void textReadsOnItsBackground_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<Palette>("palette");
        for (const auto palette : {Palette::Default, Palette::DarkFromStart, Palette::TurnsDark}) {
            const char* name = palette == Palette::Default         ? "default palette"
                               : palette == Palette::DarkFromStart ? "dark palette"
                                                                   : "turns dark while shown";
            QTest::addRow("splash, %s", name) << Window::Splash << palette;
            QTest::addRow("dictionary, %s", name) << Window::Dictionary << palette;
            QTest::addRow("About, %s", name) << Window::About << palette;
            QTest::addRow("closing window, %s", name) << Window::Closing << palette;
        }
    }

    void textReadsOnItsBackground()
    {
        QFETCH(Window, window);
        QFETCH(Palette, palette);
        if (palette == Palette::DarkFromStart)
            QApplication::setPalette(darkPalette());
        forms::Form& form = show(runtime_.program(), window);
        if (palette == Palette::TurnsDark) {
            QApplication::setPalette(darkPalette());
            // The widgets hear of it from the event loop, as of a desktop's change of theme.
            QCoreApplication::processEvents();
        }
        int checked = 0;
        for (QWidget* control : form.clientArea()->findChildren<QWidget*>()) {
            const bool text = qobject_cast<QLabel*>(control) ||
                              qobject_cast<QAbstractScrollArea*>(control) ||
                              control->objectName() == u"Edit1"_s;
            if (!text || control->objectName().isEmpty() || !control->isVisibleTo(&form))
                continue;
            const auto [foreground, background] = textAndBackground(*control);
            const qreal contrast = look::contrastRatio(foreground, background);
            QVERIFY2(
                contrast >= look::readableContrast,
                qPrintable(u"%1: %2 on %3, %4:1"_s
                               .arg(control->objectName(), foreground.name(), background.name())
                               .arg(contrast, 0, 'f', 1)));
            ++checked;
        }
        QVERIFY(checked > 0);
        // The boxes that take the highlighted-text colour follow the palette of the moment.
        for (const char* name : {"Edit1", "List1", "edit2"}) {
            if (const auto* box = form.findChild<QWidget*>(QLatin1StringView(name)))
                QVERIFY2(box->palette().color(QPalette::Base) ==
                             QApplication::palette().color(QPalette::HighlightedText),
                         name);
        }
    }

    void copyrightOnTheSplashBarReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default") << false;
        QTest::newRow("dark") << true;
    }

    void copyrightOnTheSplashBarReads()
    {
        // The one label drawn over something else than its window: the light-blue bar.
        QFETCH(bool, dark);
        auto& splash = static_cast<logo&>(show(runtime_.program(), Window::Splash));
        if (dark)
            QApplication::setPalette(darkPalette());
        QVERIFY(splash.Label6.geometry().intersects(splash.Shape2.geometry()));
        const QColor text = splash.Label6.palette().color(QPalette::WindowText);
        QVERIFY(look::contrastRatio(text, look::toQColor(0x00FF8080)) >= look::readableContrast);
    }

    void contrastRatios_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("either way") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
    }

    void contrastRatios()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(qreal, ratio);
        QCOMPARE(qRound(look::contrastRatio(first, second) * 100), qRound(ratio * 100));
    }
};

FORMS_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
