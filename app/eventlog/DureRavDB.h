#pragma once

#include <QList>
#include <QString>

struct sqlite3;
class CRURIRerDBTableBase;

/**
 * Owns the connection to the event database and the table objects opened on it.
 *
 * The connection is opened in SQLite's serialized mode, so the GUI thread, the
 * event writers and the viewer's query worker may share it. At open it switches
 * the file to WAL with synchronous=NORMAL once: a crash of the program loses no
 * committed event, and inserts need no sync of their own.
 */
class DureRavDB
{
public:
    /// Table ids of OpenTable().
    enum TableId : unsigned int { LogEventInfoTable = 1 };

    DureRavDB() = default;
    /// Closes what the owner left open.
    ~DureRavDB();

    DureRavDB(const DureRavDB &) = delete;
    DureRavDB &operator=(const DureRavDB &) = delete;

    /**
     * Opens the database at @p path with the SQLite open @p flags (serialized mode is
     * always added) and VFS @p vfs (null for the default). @p mode has no effect.
     * A connected object disconnects first.
     */
    bool DBConnect(const QString &path, unsigned int flags, unsigned int mode, const char *vfs);
    /// Deletes every open table and closes the connection; true when not connected.
    bool DBDisconnect();
    /// Creates the (uninitialised) table object of @p id in @p *table; closes one already there.
    bool OpenTable(unsigned int id, CRURIRerDBTableBase **table);
    /// Un-initialises and deletes one table object of this connection and nulls @p *table.
    bool CloseTable(CRURIRerDBTableBase **table);

    /// What the open connection's files hold now under their names.
    enum class FileState {
        Sound, ///< still the connection's, beginning as SQLite's files do (or too short to tell)
        Overwritten, ///< the database or its write-ahead log no longer begins as SQLite's
        Moved, ///< the name no longer leads to the connection's file (replaced, renamed or deleted)
    };
    /**
     * Looks at the connection's files through SQLite's own descriptors and names (SQLite itself does not
     * look again at a file it holds open); never opens or closes a descriptor of them.
     */
    FileState fileState() const;

    /// Copies the whole write-ahead log into the connection's file and empties it; true without one.
    bool checkpoint();

    bool isConnected() const { return m_connection != nullptr; }
    sqlite3 *connection() const { return m_connection; }

    /// Sleep between two attempts to close a busy connection.
    static constexpr int kCloseRetryMs = 100;

private:
    sqlite3 *m_connection = nullptr;
    bool m_writeAheadLog = false; ///< the connection's journal is a write-ahead log
    QList<CRURIRerDBTableBase *> m_tables;
};
