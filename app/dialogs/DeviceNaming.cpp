/*
 * Renames one enclosure and judges the outcome by reading the name back. Each change of the text
 * passes through nameChanged(), which colours the field and lets the apply button follow the
 * validity of the name. Applying first checks that the enclosure is still present, then runs a
 * worker with the typed name. The dialog ends accepted when the name read back equals the typed
 * one and rejected otherwise.
 */
#include "DeviceNaming.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "DialogStyles.h"
#include "EnclosureClaim.h"
#include "MainWindowWidgetServices.h"
#include "OptionWorkers.h"
#include "PlainText.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

DeviceNaming::DeviceNaming(const QString &deviceId, QWidget *parent)
    : RuriRerFrameDialog(Placement::Screen, parent)
    , m_deviceId(deviceId)
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, m_deviceId);
    setObjectName(QStringLiteral("DeviceNaming"));
    setFrameFlags(true);
    updateLayout();
}

void DeviceNaming::updateLayout()
{
    const QString white14 = QStringLiteral("font-size: 14px;color: white;");
    const QString model = g_ZELKRaidAPI ? g_ZELKRaidAPI->getModelName(m_deviceId) : QString();

    m_nameField = new QLineEdit(this);
    // The field itself cuts typed or pasted text at this length, so the validity check never sees
    // a longer name.
    m_nameField->setMaxLength(kMaxLength);
    Retranslated::accessibleName(m_nameField, [] { return tr("Name"); });
    m_nameField->setFixedSize(330, 28);
    m_nameField->setStyleSheet(DialogStyles::lineEdit(true));
    // nameChanged() uses applyButton() without a null check, so put no text into the field before
    // applyButtonRow() has run further down.
    connect(m_nameField, &QLineEdit::textChanged, this, &DeviceNaming::nameChanged);

    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(10);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *modelLabel = DialogStyles::label(model, white14, this, false);
    modelLabel->setTextFormat(Qt::PlainText); // the enclosure's own text
    form->addRow(DialogStyles::label(tr("Model:"), white14, this, false), modelLabel);
    form->addRow(DialogStyles::label(tr("Device name:"), white14, this, false), m_nameField);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 35, 25);
    body->setSpacing(0);
    body->addWidget(DialogStyles::label(tr("Give the device a custom name to help identify it more easily."),
                                        white14, this));
    body->addSpacing(20);
    body->addLayout(form);
    body->addSpacing(15);
    // Ranges such as "A-Z" must not break at their hyphen: shown with non-breaking hyphens.
    QString rule = tr("The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, "
                      "- (hyphen).");
    // The pattern needs a word character on both sides of the hyphen: "1-14" and "A-Z" are
    // changed, while the lone "-" before "(hyphen)" has spaces around it and stays as it is.
    rule.replace(QRegularExpression(QStringLiteral("(?<=\\w)-(?=\\w)")), QString(QChar(0x2011)));
    body->addLayout(DialogStyles::remindRow(
        DialogStyles::label(rule, QStringLiteral("font-size: 14px;color: #3CAAFF;"), this), this));
    body->addSpacing(30);
    body->addLayout(applyButtonRow());
    connect(applyButton(), &QAbstractButton::clicked, this, &DeviceNaming::applyClicked);

    frameColumn(6, tr("Rename Device"), false, 20, body);
    fitToWidth(600, true);
}

// Disables the button first, so the early return for an empty field leaves nothing to apply. For
// other text the validity decides both the colour and the button: a refused name turns red and
// cannot be applied.
void DeviceNaming::nameChanged()
{
    applyButton()->setEnabled(false);
    const QString text = m_nameField->text();
    if (text.isEmpty())
        return;
    const bool valid = RuriRerUtils::getInstance()->isValidModelName(text);
    m_nameField->setStyleSheet(DialogStyles::lineEdit(valid));
    applyButton()->setEnabled(valid);
}

// The result is rich text, so the caller must pass the enclosure's name already escaped;
// applyClicked() does this with toHtmlEscaped().
QString DeviceNaming::failureText(bool unreachable, const QString &enclosure)
{
    return Qcommon::richText(
        (unreachable ? tr("The name of %1 was not changed because the enclosure could not be reached.")
                     : tr("The name of %1 was not changed because the enclosure refused the new name."))
            .arg(enclosure));
}

void DeviceNaming::applyClicked()
{
    if (!SnapshotGuard::enclosureStillThere(tr("Rename Device"), m_deviceId)) {
        reject();
        return;
    }
    const QString name = m_nameField->text();
    auto *worker = new UpdateModelNameWorker(m_deviceId, name);
    ApplyHelper::run(worker);
    // The worker is still queried after run() has returned, here and for unreachable(), so it has
    // to outlive that call.
    if (worker->isUnanswered()) {
        // Told once the enclosure answers again.
        ChangeKind::awaitedNotice(tr("Rename Device"), MainWindowWidgetServices::deviceNameOf(m_deviceId))
            .show();
        reject();
        return;
    }
    const bool unreachable = worker->unreachable();
    // The name read back decides, not the return value of run(). Without the API object it is
    // empty and cannot match a typed name, so the failure path is taken.
    const QString readBack = g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(m_deviceId) : QString();
    if (readBack == name) {
        accept();
        return;
    }
    // Not logged: the log tells what changed, and nothing did.
    MainWindowWidgetServices *host = MainWindowWidgetServices::instance();
    // Falls back to the device id when there is no main window service to supply a name.
    const QString enclosure = (host ? host->getDeviceName(m_deviceId) : m_deviceId).toHtmlEscaped();
    RuriRerUtils::getInstance()->showMessageBox(tr("Rename Device"), failureText(unreachable, enclosure),
                                                QMessageBox::Ok, QMessageBox::Critical);
    reject();
}
