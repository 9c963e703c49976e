// A fresh process: the logger's first file set-up fails and must say so.
#include "Logger.h"
#include "TestMain.h"

#include <QTemporaryDir>

using Qcommon::Logger;

class TestLoggerUnopenable : public QObject
{
    Q_OBJECT

private slots:
    void initLogFileReportsAFileThatCannotBeOpened()
    {
        QTemporaryDir dir;
        Logger *logger = Logger::getInstance();
        QVERIFY(!logger->InitLogFile(dir.path(), true, true)); // a folder: cannot be opened
        QVERIFY(logger->saveToFile());
        // The writer stays without a file and is not replaced by a later call.
        QVERIFY(!logger->InitLogFile(dir.filePath(QStringLiteral("later.log")), true, true));
        logger->printLog(Logger::Error, "dropped");
        logger->flush();
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("later.log"))));
    }
};

HALVDESK_TEST_MAIN(TestLoggerUnopenable)
#include "tst_logger_unopenable.moc"
