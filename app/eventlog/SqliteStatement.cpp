/*
 * Owns one prepared statement: a failed prepare leaves a null handle and its result code, and
 * finalize() may be called early because it clears the pointer before the destructor repeats it.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

namespace eventlog {

Statement::Statement(sqlite3 *connection, const QString &sql)
{
    if (!connection) {
        m_prepareResult = SQLITE_MISUSE;
        return;
    }
    const QByteArray text = sql.toUtf8();
    m_prepareResult = sqlite3_prepare_v2(connection, text.constData(), -1, &m_statement, nullptr);
    if (m_prepareResult != SQLITE_OK)
        finalize();
}

Statement::~Statement()
{
    finalize();
}

void Statement::finalize()
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

} // namespace eventlog
