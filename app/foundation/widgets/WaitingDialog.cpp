/*
 * Builds a frameless busy box whose caption is fixed by the wait type at construction, while the
 * note below it may change at any time. The constructor creates all child widgets through
 * updateLayout(), so the accessors can rely on them from then on. The note label's hidden state
 * doubles as the record of whether there is a note, and setNote() resizes the box to match. Each
 * show centres the box again.
 */
#include "WaitingDialog.h"

#include "DialogPlacement.h"
#include "HalvdeskResources.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {
constexpr int kHeight = 70; ///< the box with its line alone
constexpr int kNoteWidth = 420;
constexpr int kNoteGap = 16;
} // namespace

WaitingDialog::WaitingDialog(WAITINGTYPE type, QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
    , m_type(type)
{
    Qcommon::initResources();
    setObjectName(QStringLiteral("WaitingDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/images/Marlet.ico")));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateLayout();
}

QString WaitingDialog::textFor(int type)
{
    switch (type) {
    case WAITING_UNMOUNTING:
        return tr("Unmounting...");
    case WAITING_REFRESHING:
        return tr("Refreshing...");
    case WAITING_SEARCHING:
        return tr("Searching...");
    // The parameter is a plain int, so this branch answers for WAITING_DEFAULT and for any value
    // outside the enum.
    default:
        return tr("Waiting...");
    }
}

QString WaitingDialog::text() const
{
    return m_textLabel->text();
}

QString WaitingDialog::note() const
{
    // isHidden() reports only an explicit hide, so a note set before the dialog is on screen is
    // already returned; isVisible() would still be false then.
    return m_noteLabel->isHidden() ? QString() : m_noteLabel->text();
}

void WaitingDialog::setNote(const QString &note)
{
    if (note == this->note())
        return;
    // The text goes in first because heightForWidth() below measures what the label holds. A note
    // that wraps to 32 px makes the box 70 + 32 + 16 = 118 px high.
    m_noteLabel->setText(note);
    m_noteLabel->setVisible(!note.isEmpty());
    // The note wraps within the box's width; the box grows to hold it, and back.
    setFixedHeight(note.isEmpty() ? kHeight : kHeight + m_noteLabel->heightForWidth(kNoteWidth) + kNoteGap);
    // The height is fixed by now, so this settles the width: with a note shown the layout asks for
    // at least 420 + 2 * 16 = 452 px.
    adjustSize();
}

void WaitingDialog::updateLayout()
{
    setMinimumWidth(300);
    setFixedHeight(kHeight);
    setStyleSheet(QStringLiteral("QDialog {border: 1px solid #626262; background-color:#262626;}"));

    auto *animation = new QLabel(this);
    // QLabel does not take ownership of a movie, so the dialog is made its parent.
    m_movie = new QMovie(QStringLiteral(":/images/loading Q_21.gif"), QByteArray(), this);
    animation->setMovie(m_movie);
    // Sits 8 px lower so the spinner lines up with the text.
    animation->setStyleSheet(QStringLiteral("padding-top: 8px;"));
    animation->setAlignment(Qt::AlignTop);

    m_textLabel = new QLabel(textFor(m_type), this);
    setWindowTitle(m_textLabel->text());
    m_textLabel->setWordWrap(false);
    m_textLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_textLabel->setStyleSheet(QStringLiteral("font-size: 13px;color: white"));
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignCenter);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(animation);
    row->addSpacing(12);
    row->addWidget(m_textLabel);
    row->addStretch();

    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("waitingNote"));
    // Plain text keeps any markup characters in a note visible as typed instead of being rendered.
    m_noteLabel->setTextFormat(Qt::PlainText);
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setFixedWidth(kNoteWidth);
    m_noteLabel->setStyleSheet(QStringLiteral("font-size: 13px;color: white"));
    // Hidden from the start, so note() answers empty and the layout reserves no height for the
    // label.
    m_noteLabel->hide();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kNoteGap, 0, kNoteGap, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addLayout(row);
    column->addSpacing(kNoteGap / 2);
    column->addWidget(m_noteLabel, 0, Qt::AlignHCenter);
    column->addStretch();

    m_movie->start();
    // Emitting closewait() ends exec() with Rejected. If a worker thread emits it, the automatic
    // connection queues reject() to the dialog's thread.
    connect(this, &WaitingDialog::closewait, this, &QDialog::reject);
}

void WaitingDialog::showEvent(QShowEvent *event)
{
    // QDialog's handler may position the dialog itself, so the centring follows it and has the
    // last word.
    QDialog::showEvent(event);
    DialogPlacement::centreOnMainWindowFrame(this);
}
