// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

// Qt leaves Unix signals alone, so SIGTERM from a session manager or a user ends the program at
// once, before the closing window can come up. Here they reach the event loop instead.

namespace desktop {

// Brings SIGTERM, SIGINT and SIGHUP to the GUI thread: the signal handler only writes the
// signal's number into a pipe, which the event loop reads. Restores the default handling when
// it goes. One at a time; on systems without these signals it never reports anything.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace desktop
