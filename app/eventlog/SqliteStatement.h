#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace eventlog {

/// A prepared statement finalized when it goes out of scope (only the first SQL statement of the text).
class Statement
{
public:
    Statement(sqlite3 *connection, const QString &sql);
    ~Statement();

    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    explicit operator bool() const { return m_statement != nullptr; }
    operator sqlite3_stmt *() const { return m_statement; }
    /// The result code of the preparation.
    int prepareResult() const { return m_prepareResult; }
    void finalize();

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_prepareResult = 0;
};

} // namespace eventlog
