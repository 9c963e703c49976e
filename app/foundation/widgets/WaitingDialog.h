#pragma once

#include <QDialog>

class QLabel;
class QMovie;

/// The kind of wait a WaitingDialog names.
enum WAITINGTYPE : int {
    WAITING_DEFAULT = 0,
    WAITING_UNMOUNTING = 1,
    WAITING_REFRESHING = 2,
    WAITING_SEARCHING = 3,
};

/**
 * The small modal busy box shown while a short operation runs off the GUI
 * thread: a loading animation beside one line naming the kind of wait. It has
 * no buttons and no frame; its owner ends it with closewait() or reject() and
 * deletes it.
 */
class WaitingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WaitingDialog(WAITINGTYPE type, QWidget *parent = nullptr);

    WAITINGTYPE waitingType() const { return m_type; }
    QString text() const;
    /// Says under the line what the wait waits for now (plain text; empty: nothing, the note goes).
    void setNote(const QString &note);
    QString note() const;
    QMovie *movie() const { return m_movie; }

    /// The text shown for @p type.
    static QString textFor(int type);

signals:
    void closewait();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateLayout();

    WAITINGTYPE m_type;
    QLabel *m_textLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    QMovie *m_movie = nullptr;
};
