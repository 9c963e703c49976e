#pragma once

#include "EventLogRecord.h"

#include <QString>

/**
 * The translated texts of an event: where it came from and what it says.
 *
 * The product implementation asks the facade's event-message catalogue; tests
 * pass a fake. Called from the GUI thread and from the viewer's worker threads,
 * so implementations must be thread-safe and read the record only.
 */
class EventTextSource
{
public:
    virtual ~EventTextSource() = default;
    /// The source of @p record; @p deviceText is the enclosure part (e.g. "name: serial").
    virtual QString issuedModule(const _EVENTLOG_DATA &record, const QString &deviceText) const = 0;
    /// The message of @p record.
    virtual QString message(const _EVENTLOG_DATA &record) const = 0;
};

/// The four display texts of an event, as the viewer shows them.
struct EventTexts
{
    QString level; ///< translated level name; empty for an unknown level
    QString date; ///< "yyyy-MM-dd hh:mm:ss", local time
    QString source; ///< may hold line breaks
    QString message; ///< may hold line breaks
};

/// Turns event records into the texts shown, searched and exported.
class EventTextFormatter
{
public:
    /// Takes the level names of the language in force now.
    explicit EventTextFormatter(const EventTextSource &source);

    /// "Information", "Warning" or "Error" for levels 0 to 2, translated; empty otherwise.
    static QString levelName(int level);
    /// The level whose translated name is @p name: 2 Error, 1 Warning, else 0.
    static int levelOfName(const QString &name);
    static QString dateText(const QDateTime &dateTime);

    /// Texts as the viewer shows them (source with "name: serial").
    EventTexts displayTexts(const _EVENTLOG_DATA &record) const;
    /// Whether any display text of @p record contains @p keyword, ignoring letter case.
    bool matches(const _EVENTLOG_DATA &record, const QString &keyword) const;
    /// One CSV line (with its line feed): level, date, source (device name only), message.
    QString csvLine(const _EVENTLOG_DATA &record) const;
    /// Appends csvLine(@p record) to @p out.
    void appendCsvLine(QString &out, const _EVENTLOG_DATA &record) const;

    /// A CSV field: enclosed in double quotes, inner quotes doubled, when it holds a comma,
    /// a double quote or a line break; unchanged otherwise.
    static QString csvField(const QString &field);

private:
    /// The translated name of @p level, looked up once per formatter rather than once per row.
    QString cachedLevelName(int level) const;

    const EventTextSource &m_source;
    QString m_levelNames[3];
};
