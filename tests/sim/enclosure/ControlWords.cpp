/*
 * Lets an emulated enclosure be changed by words while it runs. One table holds each word with its
 * argument counts, its help and an action on the EnclosureSim; checking, applying and the usage
 * text all read that table, so a word added to it is known to all three. applyControlWords() looks
 * the word up, checks the number of arguments and runs the action, which typically changes the
 * state inside withState() or injects a fault that meets later requests. An empty string means
 * done; other text is the reason for a refusal.
 */
#include "ControlWords.h"

#include "EnclosureSim.h"

#include <QDateTime>
#include <QRegularExpression>

namespace EnclosureSimulation {

namespace {

/// A disk slot of the enclosure (1 to 8), or -1.
int slotOf(const QString &text)
{
    bool ok = false;
    const int slot = text.toInt(&ok);
    return ok && slot >= 1 && slot <= 8 ? slot : -1;
}

// A whole number above 0, or -1 for anything else: "0", "-3", "big" and a number too large for
// int. Callers test for a negative result, which no accepted number can be.
int positiveNumber(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number > 0 ? number : -1;
}

/// The enclosure's id of the disk in bay @p slot, as its requests name it.
QString diskId(int slot)
{
    // Eight digits with leading zeros: bay 3 is "00000003".
    return QStringLiteral("%1").arg(slot, 8, 10, QLatin1Char('0'));
}

/// Makes a storage request to the enclosure as another client does; returns why it was refused, or nothing.
QString askAsAnotherClient(EnclosureSim &sim, const StorageSim::FormVars &vars)
{
    QByteArray reply;
    // Calls the storage model's request handler directly, with no HTTP in between, so the model
    // applies its own checks, such as refusing a disk already in a group.
    sim.withState([&](EnclosureSim &state) {
        state.storage.handle(QStringLiteral("/cgi-bin/disk/disk_manage.cgi"), vars, reply);
    });
    const QRegularExpressionMatch result
        = QRegularExpression(QStringLiteral("<result>(-?\\d+)</result>")).match(QString::fromUtf8(reply));
    if (!result.hasMatch())
        return QStringLiteral("the enclosure did not answer");
    const int code = result.captured(1).toInt();
    // Only a negative code is a refusal: -2 gives "the enclosure refused it (-2)", while 0 and
    // above give the empty string of success.
    return code < 0 ? QStringLiteral("the enclosure refused it (%1)").arg(code) : QString();
}

// Declared ahead for the word "between", whose action looks up another word. The definition reads
// the finished table, so it may be called from an action but not while makeWords() is still
// filling the list.
const ControlWord *findWord(const QStringList &words, QString *refused);

// Builds the table in the order the usage text prints it. An entry is name, arguments as shown in
// the usage, help, least and greatest number of arguments (-1 for no upper limit) and action.
// findWord() has checked the number before an action runs, so an action may use at() up to its
// least count; what the arguments say is its own to check. It returns an empty string when done,
// otherwise the reason.
QList<ControlWord> makeWords()
{
    QList<ControlWord> words;
    words.append(
        { QStringLiteral("restart"), QString(),
          QStringLiteral("restarts as its own restart does (a firmware image installed meanwhile runs then)"),
          0, 0, [](EnclosureSim &sim, const QStringList &) {
              sim.withState([](EnclosureSim &state) { state.powerCycle(); });
              return QString();
          } });
    words.append(
        { QStringLiteral("pull"), QStringLiteral("SLOT..."),
          QStringLiteral("pulls the disks out of bays SLOT (1-8), all at once: one look sees them all "
                         "gone"),
          1, 8, [](EnclosureSim &sim, const QStringList &arguments) {
              // All bays are read before any disk is pulled, so "pull 2 9" is refused with bay 2
              // untouched.
              QList<int> bays;
              for (const QString &argument : arguments) {
                  const int slot = slotOf(argument);
                  if (slot < 0)
                      return QStringLiteral("no bay %1").arg(argument);
                  bays << slot;
              }
              sim.withState([&bays](EnclosureSim &state) {
                  for (const int slot : qAsConst(bays))
                      state.pullDisk(slot);
              });
              return QString();
          } });
    words.append({ QStringLiteral("insert"), QStringLiteral("SLOT [GIB] [ssd|hdd]"),
                   QStringLiteral("puts a new disk into bay SLOT (1000 GiB HDD unless told)"), 1, 3,
                   [](EnclosureSim &sim, const QStringList &arguments) {
                       const int slot = slotOf(arguments.at(0));
                       if (slot < 0)
                           return QStringLiteral("no bay %1").arg(arguments.at(0));
                       int gib = 1000;
                       QString media = QStringLiteral("HDD");
                       // Size and medium may come in either order: "insert 4 500 ssd" and "insert
                       // 4 ssd 500" do the same. What is not a medium has to be a size.
                       for (const QString &argument : arguments.mid(1)) {
                           if (argument.compare(QLatin1String("ssd"), Qt::CaseInsensitive) == 0
                               || argument.compare(QLatin1String("hdd"), Qt::CaseInsensitive) == 0)
                               media = argument.toUpper();
                           else if ((gib = positiveNumber(argument)) < 0)
                               return QStringLiteral("not a size in GiB: %1").arg(argument);
                       }
                       // Made from the last eight digits of the clock in milliseconds, so that a
                       // new disk does not carry a fixed serial: 1700000012345 gives ZN00012345.
                       const QString serial = QStringLiteral("ZN%1").arg(
                           QDateTime::currentMSecsSinceEpoch() % 100000000, 8, 10, QLatin1Char('0'));
                       // Captured by value; the size is widened to 64 bits before it is
                       // multiplied, since 500 GiB is 536870912000 bytes, far beyond an int.
                       sim.withState([=](EnclosureSim &state) {
                           state.insertDisk(slot, serial, quint64(gib) * StorageSim::StorageModel::GiB,
                                            media);
                       });
                       return QString();
                   } });
    words.append(
        { QStringLiteral("tasks-end"), QString(),
          QStringLiteral("every task running (a rebuild, a scrub, an expansion) runs to its end now"), 0, 0,
          [](EnclosureSim &sim, const QStringList &) {
              sim.withState([](EnclosureSim &state) { state.storage.advanceTasks(100); });
              return QString();
          } });
    words.append(
        { QStringLiteral("raid-status"), QStringLiteral("N [VALUE]"),
          QStringLiteral("reports VALUE (a number or any text) as the status of the N-th RAID group, "
                         "as another firmware might; without VALUE its own status again"),
          1, 2, [](EnclosureSim &sim, const QStringList &arguments) {
              // value(1) is an empty string when VALUE is left out, and that empty text restores
              // the group's own status. withGroup() gets N as typed and its answer becomes the
              // word's answer.
              return sim.withGroup(arguments.at(0), [&](StorageSim::StorageModel::RaidGroup &group) {
                  group.reportedStatus = arguments.value(1);
              });
          } });
    words.append({ QStringLiteral("raid-id"), QStringLiteral("N [TEXT]"),
                   QStringLiteral("lists the N-th RAID group under the id TEXT (no number) in its record; "
                                  "without TEXT under its own id again"),
                   1, 2, [](EnclosureSim &sim, const QStringList &arguments) {
                       return sim.withGroup(arguments.at(0), [&](StorageSim::StorageModel::RaidGroup &group) {
                           group.reportedId = arguments.value(1);
                       });
                   } });
    words.append(
        { QStringLiteral("password"), QStringLiteral("NEW"),
          QStringLiteral("changes the administrator password, as another client does: every session ends"), 1,
          1, [](EnclosureSim &sim, const QStringList &arguments) {
              sim.withState([&](EnclosureSim &state) { state.changePassword(arguments.at(0)); });
              return QString();
          } });
    words.append({ QStringLiteral("password-at-restart"), QStringLiteral("NEW"),
                   QStringLiteral("takes NEW as the administrator password at its next restart (the one that "
                                  "ends a set-up, too): the program's password is refused then"),
                   1, 1, [](EnclosureSim &sim, const QStringList &arguments) {
                       sim.withState([&](EnclosureSim &state) { state.passwordAtRestart = arguments.at(0); });
                       return QString();
                   } });
    words.append({ QStringLiteral("finish-setup"), QString(),
                   QStringLiteral("the initialisation or restore under way ends now, asked or not (take the "
                                  "link down first to have it finish unseen): the enclosure restarts set up"),
                   0, 0, [](EnclosureSim &sim, const QStringList &) {
                       bool finished = false;
                       sim.withState([&](EnclosureSim &state) { finished = state.finishSetUp(); });
                       return finished ? QString() : QStringLiteral("no initialisation or restore runs");
                   } });
    words.append(
        { QStringLiteral("finish-install"), QString(),
          QStringLiteral("the firmware image being installed is installed now, asked or not (take the "
                         "link down first to have it finish unseen): the enclosure restarts running it"),
          0, 0, [](EnclosureSim &sim, const QStringList &) {
              bool finished = false;
              sim.withState([&](EnclosureSim &state) { finished = state.finishInstall(); });
              return finished ? QString() : QStringLiteral("no firmware image is being installed");
          } });
    words.append({ QStringLiteral("erased-version"), QString(),
                   QStringLiteral("reports its firmware version as an erased version field reads (six bytes "
                                  "0xFF, sent as the characters \"ÿÿÿÿÿÿ\"), until it runs another image"),
                   0, 0, [](EnclosureSim &sim, const QStringList &) {
                       sim.withState([](EnclosureSim &state) { state.erasedFirmwareVersion = true; });
                       return QString();
                   } });
    words.append({ QStringLiteral("slow-setup"), QStringLiteral("QUERIES"),
                   QStringLiteral("an initialisation or restore takes QUERIES status queries a step (a few "
                                  "seconds each), so that there is time to take the link down"),
                   1, 1, [](EnclosureSim &sim, const QStringList &arguments) {
                       const int queries = positiveNumber(arguments.at(0));
                       if (queries < 0)
                           return QStringLiteral("QUERIES is a whole number above 0");
                       sim.withState([queries](EnclosureSim &state) { state.quick.stepsPerState = queries; });
                       return QString();
                   } });
    words.append(
        { QStringLiteral("hold"), QStringLiteral("KEY MS [COUNT]"),
          QStringLiteral("holds back the answers to requests KEY names for MS milliseconds (COUNT of "
                         "them; all when not told). KEY names a request whose path, step and applied "
                         "setting (\"sysRequest.cgi hardware 1\") contain it, or one whose parameters, as "
                         "the request is printed, have each of its words as a name or a value "
                         "(enable_buzzer_voice, pool_expand, \"pool_mgmt_set raid_migrate\"); quote a KEY of "
                         "several words"),
          2, 3, [](EnclosureSim &sim, const QStringList &arguments) {
              const int ms = positiveNumber(arguments.at(1));
              // -1 stands for no limit here, yet positiveNumber() also gives -1 for a bad COUNT.
              // That is why the check below looks at the number of arguments again: "hold quick
              // 50" passes, "hold quick 50 0" is refused.
              const int count = arguments.size() > 2 ? positiveNumber(arguments.at(2)) : -1;
              if (ms < 0 || (arguments.size() > 2 && count < 0))
                  return QStringLiteral("MS and COUNT are whole numbers above 0");
              sim.injectFault(Fault(Fault::Delay, ms, arguments.at(0), count));
              return QString();
          } });
    words.append(
        { QStringLiteral("drop"), QStringLiteral("KEY [done] [COUNT]"),
          QStringLiteral("closes the connection of the next request KEY names, as hold's KEY does "
                         "(\"upload\": the next file sent to it, a firmware image) without an answer; "
                         "with \"done\" the request takes effect first; COUNT of them (1 unless told: "
                         "a client's network stack may send a request left unanswered once more)"),
          1, 3, [](EnclosureSim &sim, const QStringList &arguments) {
              bool done = false;
              int count = 1;
              for (const QString &argument : arguments.mid(1)) {
                  // "done" and COUNT may come in either order. A second "done" falls through to
                  // the number check and is refused.
                  if (argument == QLatin1String("done") && !done)
                      done = true;
                  else if ((count = positiveNumber(argument)) < 0)
                      return QStringLiteral("after KEY come \"done\" and COUNT, a whole number above 0");
              }
              // The second argument tells whether the request takes effect before the connection
              // closes: 1 with "done", 0 without.
              sim.injectFault(Fault(Fault::Dropped, done ? 1 : 0, arguments.at(0), count));
              return QString();
          } });
    words.append({ QStringLiteral("between"), QStringLiteral("KEY WORD [ARGUMENTS]"),
                   QStringLiteral("does WORD (any other word here, with its ARGUMENTS) as the next request "
                                  "KEY names (as hold's KEY does) arrives, then answers it: a change that "
                                  "falls between two requests of one look at the enclosure"),
                   2, -1, [](EnclosureSim &sim, const QStringList &arguments) {
                       const QStringList word = arguments.mid(1);
                       QString refused;
                       // The word is checked now, while its sender can still be answered, but only
                       // its name and number of arguments: "between quick pull 9" is accepted and
                       // fails when it is carried out. A "between" inside another is refused
                       // before the lookup, which leaves refused empty and selects the message
                       // below.
                       if (word.first() == QLatin1String("between") || !findWord(word, &refused))
                           return refused.isEmpty() ? QStringLiteral("WORD is another word") : refused;
                       Fault fault(Fault::Before, 0, arguments.at(0));
                       EnclosureSim *enclosure = &sim;
                       // The action may run long after this call has returned, so it holds its own
                       // copy of the words and a pointer to the enclosure instead of references to
                       // locals. The enclosure has to live as long as the fault.
                       fault.action = [enclosure, word] {
                           // Whoever told the word has had an answer already, so a refusal now
                           // goes out as a warning.
                           const QString late = applyControlWords(*enclosure, word);
                           if (!late.isEmpty())
                               qWarning("between: %s: %s", qPrintable(word.join(QLatin1Char(' '))),
                                        qPrintable(late));
                       };
                       sim.injectFault(fault);
                       return QString();
                   } });
    words.append(
        { QStringLiteral("log"), QStringLiteral("MIB [KIB_PER_S]"),
          QStringLiteral("makes the device log MIB MiB long, sent at KIB_PER_S KiB a second when told"), 1, 2,
          [](EnclosureSim &sim, const QStringList &arguments) {
              const int mib = positiveNumber(arguments.at(0));
              // 0 means no rate was told and no slowing; a rate that cannot be read is -1 and is
              // refused below.
              const int rate = arguments.size() > 1 ? positiveNumber(arguments.at(1)) : 0;
              // The upper limit keeps the byte count within int: 1024 MiB is 1073741824 bytes,
              // while 2048 MiB would already overflow the multiplication below.
              if (mib < 0 || mib > 1024 || rate < 0)
                  return QStringLiteral("MIB is 1 to 1024, KIB_PER_S a whole number above 0");
              sim.withState([mib](EnclosureSim &state) {
                  // The four leading bytes count towards the size: for 1 MiB, 1048572 fill bytes
                  // follow them and make 1048576 in all.
                  state.deviceLog = QByteArray("PK\x03\x04", 4) + QByteArray(mib * 1024 * 1024 - 4, 'L');
              });
              // The rate is a fault on the requests this key names, in bytes a second (64 KiB
              // gives 65536) and with no limit of uses, so it holds for later ones too.
              if (rate > 0)
                  sim.injectFault(Fault(Fault::Slow, rate * 1024, QStringLiteral("dvk_dump_log"), -1));
              return QString();
          } });
    words.append({ QStringLiteral("name"), QStringLiteral("TEXT"),
                   QStringLiteral("names the enclosure TEXT (its host name, any characters), as another "
                                  "client does; its replies carry it in UTF-8"),
                   1, -1, [](EnclosureSim &sim, const QStringList &arguments) {
                       const QString name = arguments.join(QLatin1Char(' '));
                       sim.withState([&](EnclosureSim &state) { state.hostName = name; });
                       return QString();
                   } });
    words.append({ QStringLiteral("group"), QStringLiteral("LEVEL SLOT... [op=PERCENT]"),
                   QStringLiteral("makes a RAID group of LEVEL (0, 1, 5, 6, 10; -1 JBOD) over the free disks "
                                  "in bays SLOT... with a volume of its whole space, as another client does; "
                                  "op=PERCENT sets PERCENT % of its SSDs aside for over-provisioning"),
                   2, -1, [](EnclosureSim &sim, const QStringList &arguments) {
                       bool ok = false;
                       // Success is read from ok and not from the sign, because -1 is a level of
                       // its own (JBOD).
                       const int level = arguments.at(0).toInt(&ok);
                       if (!ok)
                           return QStringLiteral("not a RAID level: %1").arg(arguments.at(0));
                       QStringList disks;
                       QString overProvisioning = QStringLiteral("0");
                       for (const QString &argument : arguments.mid(1)) {
                           if (argument.startsWith(QLatin1String("op="))) {
                               // "op=10" leaves "10" after the first three characters; "op=" with
                               // nothing behind it is no number and is refused. It may stand
                               // anywhere after LEVEL, and the last one counts.
                               const int percent = argument.mid(3).toInt(&ok);
                               if (!ok || percent < 0 || percent > 99)
                                   return QStringLiteral("not a percentage: %1").arg(argument);
                               overProvisioning = QString::number(percent);
                               continue;
                           }
                           const int slot = slotOf(argument);
                           if (slot < 0)
                               return QStringLiteral("no bay %1").arg(argument);
                           // Only the bay number is checked here; whether the bay holds a free
                           // disk and whether the level suits the number of disks is left to the
                           // enclosure.
                           disks << diskId(slot);
                       }
                       // "group 1 2 4" sends raidLevel=1, dataDisks=00000002,00000004 and
                       // over_provisioning=0, with create_lun=1 for the volume.
                       return askAsAnotherClient(
                           sim,
                           { { QStringLiteral("func"), QStringLiteral("pool_mgmt_set") },
                             { QStringLiteral("pool_create"), QStringLiteral("1") },
                             { QStringLiteral("raidLevel"), QString::number(level) },
                             { QStringLiteral("dataDisks"), disks.join(QLatin1Char(',')) },
                             { QStringLiteral("over_provisioning"), overProvisioning },
                             { QStringLiteral("create_lun"), QStringLiteral("1") } });
                   } });
    words.append(
        { QStringLiteral("spare"), QStringLiteral("SLOT"),
          QStringLiteral("makes the free disk in bay SLOT the enclosure's spare, as another client does"), 1,
          1, [](EnclosureSim &sim, const QStringList &arguments) {
              const int slot = slotOf(arguments.at(0));
              if (slot < 0)
                  return QStringLiteral("no bay %1").arg(arguments.at(0));
              return askAsAnotherClient(
                  sim,
                  { { QStringLiteral("func"), QStringLiteral("raid_enable_global_spare") },
                    { QStringLiteral("diskID"), diskId(slot) },
                    { QStringLiteral("enable"), QStringLiteral("1") } });
          } });
    words.append({ QStringLiteral("finder-silent"), QString(),
                   QStringLiteral("stays silent to discovery (the finder's queries on UDP 8097) while its "
                                  "HTTP interface answers, as an enclosure still starting up does; until "
                                  "finder-answer"),
                   0, 0, [](EnclosureSim &sim, const QStringList &) {
                       sim.withState([](EnclosureSim &state) { state.setFinderSilent(true); });
                       return QString();
                   } });
    words.append({ QStringLiteral("finder-answer"), QString(),
                   QStringLiteral("answers discovery again (after finder-silent)"), 0, 0,
                   [](EnclosureSim &sim, const QStringList &) {
                       sim.withState([](EnclosureSim &state) { state.setFinderSilent(false); });
                       return QString();
                   } });
    words.append({ QStringLiteral("clear"), QString(),
                   QStringLiteral("ends every hold and drop not yet used"), 0, 0,
                   [](EnclosureSim &sim, const QStringList &) {
                       sim.clearFaults();
                       return QString();
                   } });
    return words;
}

} // namespace

// The table is built at the first call and never changed afterwards, so the pointers findWord()
// hands out stay valid while the program runs.
const QList<ControlWord> &controlWords()
{
    static const QList<ControlWord> words = makeWords();
    return words;
}

namespace {
// Finds the entry for the first word and checks how many words follow it. Returns nullptr with the
// reason in refused, or the entry with refused left untouched, so a caller may pass an empty
// string and read success from it. Names are compared exactly, case included.
const ControlWord *findWord(const QStringList &words, QString *refused)
{
    if (words.isEmpty()) {
        *refused = QStringLiteral("no word");
        return nullptr;
    }
    for (const ControlWord &word : controlWords()) {
        if (word.name != words.first())
            continue;
        const int count = words.size() - 1;
        // A negative maximum means no upper limit. In the message, trimmed() removes the space
        // left behind by a word without arguments, giving "usage: restart".
        if (count < word.minArguments || (word.maxArguments >= 0 && count > word.maxArguments)) {
            *refused = QStringLiteral("usage: %1 %2").arg(word.name, word.arguments).trimmed();
            return nullptr;
        }
        return &word;
    }
    *refused = QStringLiteral("unknown word %1").arg(words.first());
    return nullptr;
}
} // namespace

// Checks without an enclosure and without doing anything. It covers the name and the number of
// arguments; a bad value such as bay 9 in "pull 9" passes here and is refused by
// applyControlWords().
QString checkControlWords(const QStringList &words)
{
    QString refused;
    findWord(words, &refused);
    return refused;
}

// Carries out one word and returns its answer. The word itself is cut off before the action sees
// the list, so at(0) there is the first argument.
QString applyControlWords(EnclosureSim &sim, const QStringList &words)
{
    QString refused;
    const ControlWord *word = findWord(words, &refused);
    return word ? word->apply(sim, words.mid(1)) : refused;
}

QString controlWordsUsage()
{
    QString usage;
    // Each word takes two lines, the name with its arguments and then the indented help. One arg()
    // call fills all three places in a single pass, so a "%1" inside a help text would stay as it
    // is.
    for (const ControlWord &word : controlWords())
        usage += QStringLiteral("  %1 %2\n      %3\n").arg(word.name, word.arguments, word.help);
    return usage;
}

} // namespace EnclosureSimulation
