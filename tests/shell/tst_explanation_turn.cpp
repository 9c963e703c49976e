// An explanation box that waited its turn says what holds then: the box its group's state now raises,
// or none; two waiting boxes that say the same of one group come out once.
#include "TestMain.h"

#include "ExplanationTurn.h"

using Kind = ExplanationTurn::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {

/// "F", "D", "R" or "-" for a box.
QString letter(Kind kind)
{
    switch (kind) {
    case Kind::Failed:
        return QStringLiteral("F");
    case Kind::Degraded:
        return QStringLiteral("D");
    case Kind::Rebuilding:
        return QStringLiteral("R");
    default:
        return QStringLiteral("-");
    }
}

Kind kindOf(QChar c)
{
    return c == QLatin1Char('F') ? Kind::Failed
        : c == QLatin1Char('D')  ? Kind::Degraded
        : c == QLatin1Char('R')  ? Kind::Rebuilding
                                 : Kind::None;
}

} // namespace

class TestExplanationTurn : public QObject
{
    Q_OBJECT

private slots:
    void dueByTheGroupNow_data()
    {
        QTest::addColumn<Kind>("raised");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("status");
        QTest::addColumn<Kind>("expected");
        // Status: 0 failed, 11 a controller enclosure's failed group, 1 degraded, 2 rebuilding, 3 normal,
        // 4 and 10 other tasks.
        QTest::newRow("rebuilding, still") << Kind::Rebuilding << true << 2 << Kind::Rebuilding;
        QTest::newRow("rebuilding, rebuilt") << Kind::Rebuilding << true << 3 << Kind::None;
        QTest::newRow("rebuilding, stopped degraded") << Kind::Rebuilding << true << 1 << Kind::Degraded;
        QTest::newRow("rebuilding, failed") << Kind::Rebuilding << true << 0 << Kind::Failed;
        QTest::newRow("rebuilding, gone") << Kind::Rebuilding << false << 2 << Kind::None;
        QTest::newRow("degraded, still") << Kind::Degraded << true << 1 << Kind::Degraded;
        QTest::newRow("degraded, rebuilt") << Kind::Degraded << true << 3 << Kind::None;
        QTest::newRow("degraded, rebuilding") << Kind::Degraded << true << 2 << Kind::None;
        QTest::newRow("degraded, failed further") << Kind::Degraded << true << 0 << Kind::Failed;
        QTest::newRow("degraded, failed further (controller)")
            << Kind::Degraded << true << 11 << Kind::Failed;
        QTest::newRow("degraded, expanding") << Kind::Degraded << true << 10 << Kind::None;
        QTest::newRow("degraded, gone") << Kind::Degraded << false << 1 << Kind::None;
        QTest::newRow("failed, still") << Kind::Failed << true << 0 << Kind::Failed;
        QTest::newRow("failed, still (controller)") << Kind::Failed << true << 11 << Kind::Failed;
        QTest::newRow("failed, a disk back") << Kind::Failed << true << 1 << Kind::Degraded;
        QTest::newRow("failed, normal again") << Kind::Failed << true << 3 << Kind::None;
        QTest::newRow("failed, removed") << Kind::Failed << false << 0 << Kind::None;
    }

    void dueByTheGroupNow()
    {
        QFETCH(Kind, raised);
        QFETCH(bool, present);
        QFETCH(int, status);
        QFETCH(Kind, expected);
        QCOMPARE(letter(ExplanationTurn::due(raised, { present, uchar(status) })), letter(expected));
    }

    // Boxes raised one after another ("D1" a degraded box of group 1), all waiting; at their turns the
    // groups are as @p statuses says; the boxes that come out, in order.
    void waitingBoxesComeOutOnce_data()
    {
        QTest::addColumn<QStringList>("raised");
        QTest::addColumn<QList<int>>("statuses"); // of groups 1 and 2
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("two degraded of one group")
            << QStringList { "D1", "D1" } << QList<int> { 1, 3 } << QStringList { "D1" };
        QTest::newRow("degraded of two groups")
            << QStringList { "D1", "D2", "D1", "D2" } << QList<int> { 1, 1 } << QStringList { "D1", "D2" };
        QTest::newRow("rebuilding, degraded, rebuilding: rebuilt")
            << QStringList { "R1", "D1", "R1" } << QList<int> { 3, 3 } << QStringList {};
        QTest::newRow("rebuilding, degraded, rebuilding: rebuilding")
            << QStringList { "R1", "D1", "R1" } << QList<int> { 2, 3 } << QStringList { "R1" };
        QTest::newRow("degraded then failed: the failed box once")
            << QStringList { "D1", "F1" } << QList<int> { 11, 3 } << QStringList { "F1" };
        QTest::newRow("rebuilding then degraded: the degraded box once")
            << QStringList { "R1", "D1" } << QList<int> { 1, 3 } << QStringList { "D1" };
    }

    void waitingBoxesComeOutOnce()
    {
        QFETCH(QStringList, raised);
        QFETCH(QList<int>, statuses);
        QFETCH(QStringList, shown);
        ExplanationTurn turn;
        QList<ExplanationTurn::Waiting> waiting;
        for (const QString &box : raised)
            waiting << turn.raise(kindOf(box.at(0)), QStringLiteral("enclosure"), box.mid(1));
        QStringList out;
        for (const ExplanationTurn::Waiting &box : qAsConst(waiting)) {
            const int status = statuses.at(box.group.toInt() - 1);
            const Kind kind = turn.take(box, { true, uchar(status) });
            if (kind != Kind::None)
                out << letter(kind) + box.group;
        }
        QCOMPARE(out, shown);
    }

    // A group that degrades again after its box came out raises a new one.
    void aLaterChangeRaisesItsBoxAgain()
    {
        ExplanationTurn turn;
        const ExplanationTurn::Waiting first
            = turn.raise(Kind::Degraded, QStringLiteral("e"), QStringLiteral("g"));
        QCOMPARE(letter(turn.take(first, { true, 1 })), QStringLiteral("D"));
        const ExplanationTurn::Waiting again
            = turn.raise(Kind::Degraded, QStringLiteral("e"), QStringLiteral("g"));
        QCOMPARE(letter(turn.take(again, { true, 1 })), QStringLiteral("D"));
        // The same group of another enclosure is another group.
        const ExplanationTurn::Waiting other
            = turn.raise(Kind::Degraded, QStringLiteral("f"), QStringLiteral("g"));
        QCOMPARE(letter(turn.take(other, { true, 1 })), QStringLiteral("D"));
    }
};

HALVDESK_TEST_MAIN(TestExplanationTurn)
#include "tst_explanation_turn.moc"
