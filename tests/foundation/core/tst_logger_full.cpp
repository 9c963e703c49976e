// A fresh process whose log file sits on a full disk: the file opens, but takes no line.
#include "Logger.h"
#include "TestMain.h"

#include <QFileInfo>
#include <QSignalSpy>

using Qcommon::Logger;

class TestLoggerFull : public QObject
{
    Q_OBJECT

private slots:
    void aFileThatTakesNoLineSaysSoOnce()
    {
        const QString full = QStringLiteral("/dev/full"); // every write fails with "no space left"
        if (!QFileInfo(full).isWritable())
            QSKIP("no /dev/full on this system");
        Logger *logger = Logger::getInstance();
        QVERIFY(logger->InitLogFile(full, true, true));
        QVERIFY(logger->isFileOpen());
        QSignalSpy failed(logger, &Logger::fileWriteFailed);
        for (int line = 0; line < 3; ++line)
            logger->printLog(Logger::Error, "line %d", line);
        logger->flush();
        // Told once, not once a line: the owner's notice must not repeat (nor log into a loop).
        QCOMPARE(failed.size(), 1);
    }
};

HALVDESK_TEST_MAIN(TestLoggerFull)
#include "tst_logger_full.moc"
