#pragma once

#include <QDialog>

class QMovie;
class QTimer;

/// The start-up splash: an animated picture and the slogan; closes itself 3 s after it is shown,
/// unless it is told to stay until it is closed (then it only reports that its time is up).
class Splash : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kCloseMs = 3000;

    explicit Splash(QWidget *parent = nullptr);

    /// False: the splash stays after its time, until closed (the window that follows it closes it).
    void setClosesItself(bool closes) { m_closesItself = closes; }

    /// The close timer, made at the first show (null before).
    QTimer *closeTimer() const { return m_timer; }
    QMovie *movie() const { return m_movie; }

public slots:
    void closeUI();

signals:
    /// Its time (kCloseMs after the first show) is up.
    void shownLongEnough();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QMovie *m_movie = nullptr;
    QTimer *m_timer = nullptr;
    bool m_closesItself = true;
};
