#pragma once
// Requests to end the program from outside: SIGTERM (the lobby ending the client), SIGINT (Ctrl-C
// in the terminal it was started from) and SIGHUP (the desktop session closing). The signal
// handler only writes a byte to a pipe; `requested` is emitted from the event loop, where the
// program can end in order.

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    TerminationSignals();
    ~TerminationSignals() override;

signals:
    void requested(int signal);

private:
    QSocketNotifier* notifier_ = nullptr;
};
