// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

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
