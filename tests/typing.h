#pragma once

// Types text into a widget one character at a time, as a keyboard with any layout would;
// QTest's own helpers take Latin-1 only.
#include <QTest>

inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
