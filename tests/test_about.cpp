// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The About dialog, opened from the dictionary window's menu, offscreen.
#include "dictionary/windows1251.h"
#include "forms/runtime.h"
#include "support/fakeopener.h"
#include "support/freshprogram.h"
#include "support/modal.h"
#include "support/testmain.h"
#include "support/twips.h"
#include "support/typing.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/embedded.h"

#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

QString storedNote()
{
    return QString::fromStdU16String(dictionary::decodeWindows1251(windows::embedded::aboutNote));
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private:
    FreshProgram runtime_;
    Diction* window_ = nullptr;

    // Opens the dialog from the menu; `inspect` runs while it is up, then it is closed.
    void withDialog(const std::function<void(about&)>& inspect)
    {
        bool opened = false;
        whenModalOpens([&](QWidget& modal) {
            auto* dialog = qobject_cast<about*>(&modal);
            QVERIFY(dialog);
            opened = true;
            inspect(*dialog);
        });
        window_->Oprogramme.trigger();
        QVERIFY(opened);
    }

private Q_SLOTS:
    void init()
    {
        runtime_.start();
        window_ = &runtime_.program().dictionaryWindow();
        window_->Show();
    }

    void cleanup() { runtime_.stop(); }

    void storedNoteHasItsShape()
    {
        const QString note = storedNote();
        QCOMPARE(note.size(), 773);
        QVERIFY(note.endsWith(u"\r\n"_s));
        const QStringList lines = note.chopped(2).split(u"\r\n"_s);
        QList<qsizetype> lengths;
        for (const QString& line : lines)
            lengths << line.size();
        QCOMPARE(lengths, QList<qsizetype>({138, 70, 69, 66, 197, 168, 51}));
    }

    void opensModalAndCentred()
    {
        QRect first;
        withDialog([&](about& dialog) {
            QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            QCOMPARE(dialog.windowTitle(), u"О программе..."_s);
            QCOMPARE(dialog.clientArea()->size(), QSize(449, 338));
            const QPoint screenCentre = dialog.screen()->availableGeometry().center();
            // Centred with its frame, which on Windows puts the client area below the centre.
            const QRect frame = dialog.frameGeometry();
            QVERIFY2((frame.center() - screenCentre).manhattanLength() <= 1,
                     qPrintable(u"frame %1,%2 %3x%4"_s.arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())));
            QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
            const auto art = [](int size) {
                return QImage(u":/icons/icon-%1.png"_s.arg(size))
                    .convertToFormat(QImage::Format_ARGB32);
            };
            // On a high-density screen the icon is drawn from its larger art.
            const int ratio = qRound(dialog.devicePixelRatioF());
            for (int size : {16, 32}) {
                QImage icon = dialog.windowIcon().pixmap(size, size).toImage();
                icon.setDevicePixelRatio(1);
                QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32), art(size * ratio));
            }
            // The window system may not have activated the dialog yet; its focus is set all the
            // same.
            QCOMPARE(dialog.focusWidget(), &dialog.Text1);
            first = dialog.geometry();
        });
        // A second opening is a fresh dialog that looks the same.
        withDialog([&](about& dialog) {
            QCOMPARE(dialog.geometry(), first);
            QCOMPARE(dialog.Text1.Text(), storedNote());
        });
    }

    void noteIsTheStoredTextAndLocked()
    {
        withDialog([&](about& dialog) {
            QCOMPARE(dialog.Text1.Text(), storedNote());
            QVERIFY(dialog.Text1.isReadOnly());
            // No scroll bar while the note fits, as it does in the faces it is laid out for
            // (tests/packaging checks a wider one).
            QVERIFY(!dialog.Text1.verticalScrollBar()->isVisible());
            // Laid out across the whole box, so that the centred lines stand at its centre.
            const qreal across =
                dialog.Text1.viewport()->width() - 2 * dialog.Text1.document()->documentMargin();
            for (QTextBlock block = dialog.Text1.document()->begin(); block.isValid();
                 block = block.next())
                QCOMPARE(block.layout()->lineAt(0).width(), across);
            dialog.Text1.setFocus();
            typeText(&dialog.Text1, u"абв"_s);
            QTest::keyClick(&dialog.Text1, Qt::Key_Backspace);
            QTest::keyClick(&dialog.Text1, Qt::Key_Delete);
            QGuiApplication::clipboard()->setText(u"вставка"_s);
            QTest::keyClick(&dialog.Text1, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&dialog.Text1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&dialog.Text1, Qt::Key_X, Qt::ControlModifier);
            QCOMPARE(dialog.Text1.Text(), storedNote());

            // Selecting and copying work.
            QTest::keyClick(&dialog.Text1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&dialog.Text1, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QString(storedNote()).replace(u"\r\n"_s, u"\n"_s));
        });
    }

    void noteHasItsContextMenuByShiftF10AndEscapeKeepsTheDialog()
    {
        // Shift+F10 opens the note's menu, as the Menu key does; Escape closes the menu, and
        // a second one, to the dialog, which has no key handling, leaves it open.
        withDialog([&](about& dialog) {
            dialog.Text1.setFocus();
            QTest::keyClick(&dialog.Text1, Qt::Key_F10, Qt::ShiftModifier);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QVERIFY(dialog.Text1.isAncestorOf(menu->parentWidget()));
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QTest::keyClick(&dialog.Text1, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
        });
    }

    void linkLaunchesAndTheDialogStays()
    {
        FakeOpener opener;
        withDialog([&](about& dialog) {
            QTest::mouseClick(&dialog.Label4, Qt::LeftButton);
            QCOMPARE(opener.launches(1),
                     QStringList(QStringLiteral("http://" DICTION_SITE_ADDRESS)));
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
        });
    }

    void closingEmptiesTheDefinition()
    {
        typeText(&window_->Edit1, u"ане"_s);
        QTest::keyClick(&window_->Edit1, Qt::Key_Return);
        QVERIFY(!window_->edit2.Text().isEmpty());
        window_->List1.setListIndex(50);
        withDialog([](about&) {});
        QCOMPARE(window_->edit2.Text(), QString());
        QCOMPARE(window_->List1.ListIndex(), 34);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label1") << u"Label1"_s << QRect(3360, 0, 3255, 495);
        QTest::newRow("Label2") << u"Label2"_s << QRect(3360, 480, 3375, 855);
        QTest::newRow("Line1") << u"Line1"_s << QRect(3360, 1440, 3360 + 15, 15);
        QTest::newRow("Text1") << u"Text1"_s << QRect(120, 1680, 6495, 2415);
        QTest::newRow("Label3") << u"Label3"_s << QRect(1560, 4320, 3735, 255);
        QTest::newRow("Label4") << u"Label4"_s << QRect(2880, 4680, 1095, 255);
    }

    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        withDialog([&](about& dialog) {
            const auto* widget = dialog.findChild<QWidget*>(control);
            QVERIFY(widget);
            QCOMPARE(widget->geometry(), pixelsFromTwips(twips));
        });
    }
};

FORMS_TEST_MAIN(AboutTest)
#include "test_about.moc"
