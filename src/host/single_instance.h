#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// Keeps a second copy of the program from starting: the first instance listens on a local socket named
// after the window title; a later start connects to it, which asks the first one to come to the front,
// and then ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // The socket name for this user: inside the per-user runtime folder when there is one.
    [[nodiscard]] static QString defaultName();

    // True when this process is the first instance and now listens for later starts. False when
    // another instance runs; it has been asked to come to the front.
    [[nodiscard]] bool claim();

signals:
    // A later start asked this instance to bring its window to the front.
    void activationRequested();

private:
    [[nodiscard]] bool notifyRunningInstance() const;
    [[nodiscard]] bool listen();

    QString name_;
    QLocalServer server_;
};
