#pragma once

// Streaming reader for the enclosure's XML replies (library internal).

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

class CtXmlReader
{
public:
    explicit CtXmlReader(const QByteArray &body)
        : m_xml(body)
    {
    }

    /// Next start element anywhere in the document; false at the end or on an error.
    bool nextStart()
    {
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }
    /// Next child start element of the current element; false at its end.
    bool nextChild() { return m_xml.readNextStartElement(); }
    void skip() { m_xml.skipCurrentElement(); }

    bool is(const char *name) const { return m_xml.name() == QLatin1String(name); }
    QStringRef name() const { return m_xml.name(); }

    /// Text of the current element (child elements' text included); consumes it.
    QString text() { return m_xml.readElementText(QXmlStreamReader::IncludeChildElements); }
    /// Decimal text as int; text that is not a number gives 0.
    int intText() { return toInt(text()); }
    /// A "result" element's number; text that is not a number is a failure (-1).
    int resultText()
    {
        bool ok = false;
        const int value = text().trimmed().toInt(&ok);
        return ok ? value : -1;
    }
    qint64 int64Text() { return text().trimmed().toLongLong(); }
    quint64 uint64Text() { return text().trimmed().toULongLong(); }
    double doubleText() { return text().trimmed().toDouble(); }
    bool oneText() { return intText() == 1; }

    bool hasError() const { return m_xml.hasError(); }
    QXmlStreamReader &xml() { return m_xml; }

    static int toInt(const QString &text)
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? value : 0;
    }

private:
    QXmlStreamReader m_xml;
};
