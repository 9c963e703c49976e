/*
 * Words event records for the viewer's table, the keyword search and the CSV export. Source and
 * message come from the EventTextSource passed in, while level and date are made here. The search
 * goes through displayTexts, so it sees the same wording as the table; the export builds its line
 * separately, with the device name alone and line breaks removed. Level names are fixed when a
 * formatter is constructed, so a change of language needs a new formatter.
 */
#include "EventTextSource.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

/// @p text with its line breaks taken out: the export keeps one event a line, in the form its readers
/// know ("Disk 2(WDC)").
QString withoutLineBreaks(QString text)
{
    // Nothing is put in their place: "Disk 2", a line feed and "(WDC)" become "Disk 2(WDC)".
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

/// The enclosure as the viewer's table names it: its name, then its id where it has one.
QString deviceText(const _EVENTLOG_DATA &record)
{
    return record.ControllerSN.isEmpty()
        ? record.DeviceName
        : QStringLiteral("%1: %2").arg(record.DeviceName, record.ControllerSN);
}
} // namespace

QString EventTextFormatter::levelName(int level)
{
    switch (level) {
    case 0:
        return QCoreApplication::translate("QObject", "Information");
    case 1:
        return QCoreApplication::translate("QObject", "Warning");
    case 2:
        return QCoreApplication::translate("QObject", "Error");
    default:
        return QString();
    }
}

// Keeps a reference, so the source must outlive the formatter.
EventTextFormatter::EventTextFormatter(const EventTextSource &source)
    : m_source(source)
{
    for (int level = 0; level < 3; ++level)
        m_levelNames[level] = levelName(level);
}

QString EventTextFormatter::cachedLevelName(int level) const
{
    return level >= 0 && level < 3 ? m_levelNames[level] : QString();
}

int EventTextFormatter::levelOfName(const QString &name)
{
    // Compares with the language in force at this call, not with a formatter's cached names.
    if (name == levelName(2))
        return 2;
    if (name == levelName(1))
        return 1;
    return 0;
}

QString EventTextFormatter::dateText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    // Built by hand: a format string is parsed anew on every call, once per exported row.
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    QString text;
    text.reserve(19);
    // Writes digits from the highest place down, zeros included: 7 in two digits gives 0 (7 / 10 %
    // 10), then 7. Digits beyond the width are dropped.
    const auto put = [&text](int value, int digits) {
        for (int unit = digits == 4 ? 1000 : 10; unit > 0; unit /= 10)
            text += QLatin1Char(char('0' + (value / unit) % 10));
    };
    put(date.year(), 4);
    text += QLatin1Char('-');
    put(date.month(), 2);
    text += QLatin1Char('-');
    put(date.day(), 2);
    text += QLatin1Char(' ');
    put(time.hour(), 2);
    text += QLatin1Char(':');
    put(time.minute(), 2);
    text += QLatin1Char(':');
    put(time.second(), 2);
    return text;
}

EventTexts EventTextFormatter::displayTexts(const _EVENTLOG_DATA &record) const
{
    EventTexts texts;
    texts.level = cachedLevelName(record.EventType);
    texts.date = dateText(record.DateTime);
    texts.source = m_source.issuedModule(record, deviceText(record));
    texts.message = m_source.message(record);
    return texts;
}

// Each text is searched on its own, so a keyword can't match across two of them. An empty keyword
// would match every record; runQuery handles that case before coming here.
bool EventTextFormatter::matches(const _EVENTLOG_DATA &record, const QString &keyword) const
{
    const EventTexts texts = displayTexts(record);
    for (const QString *text : { &texts.level, &texts.date, &texts.source, &texts.message }) {
        if (text->contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString EventTextFormatter::csvField(const QString &field)
{
    const auto special = [](QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n');
    };
    if (std::none_of(field.cbegin(), field.cend(), special))
        return field;
    // Inner quotes are doubled before the outer pair goes on, or the outer ones would be doubled
    // too: a,"b" becomes "a,""b""".
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString EventTextFormatter::csvLine(const _EVENTLOG_DATA &record) const
{
    QString line;
    appendCsvLine(line, record);
    return line;
}

void EventTextFormatter::appendCsvLine(QString &out, const _EVENTLOG_DATA &record) const
{
    out += csvField(cachedLevelName(record.EventType));
    out += QLatin1Char(',');
    out += csvField(dateText(record.DateTime));
    out += QLatin1Char(',');
    // The enclosure by its name alone: the file's form, which scripts read, is not the table's.
    out += csvField(withoutLineBreaks(m_source.issuedModule(record, record.DeviceName)));
    out += QLatin1Char(',');
    // Breaks are removed first, so here only a comma or a double quote leads to quoting.
    out += csvField(withoutLineBreaks(m_source.message(record)));
    out += QLatin1Char('\n');
}
