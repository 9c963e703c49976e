#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamWriter>

namespace StorageSim {

/// Form variables of one request, in the order they arrived.
using FormVars = QList<QPair<QString, QString>>;

/// Value of the first variable named @p name; @p fallback when it is absent.
QString formValue(const FormVars &vars, const QString &name, const QString &fallback = QString());
bool hasFormVar(const FormVars &vars, const QString &name);

/**
 * Builds one XML reply in the enclosure's shape: a root element holding
 * "authPassed" 1 and the elements the handler adds.
 */
class XmlReply
{
public:
    explicit XmlReply(bool authenticated = true);

    XmlReply &element(const QString &name, const QString &text);
    XmlReply &element(const QString &name, qint64 value);
    XmlReply &begin(const QString &name);
    XmlReply &end();
    QByteArray finish();

private:
    QByteArray m_buffer;
    QXmlStreamWriter m_writer;
};

/// A reply carrying only "result" = @p code.
QByteArray resultReply(int code);

} // namespace StorageSim
