#include "SimXml.h"

namespace StorageSim {

QString formValue(const FormVars &vars, const QString &name, const QString &fallback)
{
    for (const auto &var : vars) {
        if (var.first == name)
            return var.second;
    }
    return fallback;
}

bool hasFormVar(const FormVars &vars, const QString &name)
{
    for (const auto &var : vars) {
        if (var.first == name)
            return true;
    }
    return false;
}

XmlReply::XmlReply(bool authenticated)
    : m_writer(&m_buffer)
{
    m_writer.writeStartDocument();
    m_writer.writeStartElement(QStringLiteral("QDocRoot"));
    m_writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    m_writer.writeTextElement(QStringLiteral("authPassed"),
                              authenticated ? QStringLiteral("1") : QStringLiteral("0"));
}

XmlReply &XmlReply::element(const QString &name, const QString &text)
{
    m_writer.writeTextElement(name, text);
    return *this;
}

XmlReply &XmlReply::element(const QString &name, qint64 value)
{
    return element(name, QString::number(value));
}

XmlReply &XmlReply::begin(const QString &name)
{
    m_writer.writeStartElement(name);
    return *this;
}

XmlReply &XmlReply::end()
{
    m_writer.writeEndElement();
    return *this;
}

QByteArray XmlReply::finish()
{
    m_writer.writeEndDocument();
    return m_buffer;
}

QByteArray resultReply(int code)
{
    return XmlReply().element(QStringLiteral("result"), code).finish();
}

} // namespace StorageSim
