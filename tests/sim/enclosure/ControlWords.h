#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace EnclosureSimulation {

class EnclosureSim;

/**
 * What the emulator's program can be told while it runs: `halvdesk-enclosure-sim tell DIR
 * WORD [ARGUMENTS]` leaves the words in the control folder DIR of the emulator started with
 * `--control DIR`, which carries them out in the order they came.
 */
struct ControlWord
{
    QString name;
    QString arguments; ///< as the usage shows them, e.g. "SLOT [GIB] [ssd|hdd]"
    QString help;
    int minArguments = 0;
    int maxArguments = 0; ///< -1: any number
    /// Carries the word out; returns why it could not, or nothing.
    std::function<QString(EnclosureSim &, const QStringList &arguments)> apply;
};

/// Every word the emulator understands, in the order the usage lists them.
const QList<ControlWord> &controlWords();

/// Whether @p words name a word with as many arguments as it takes: why not, or nothing.
QString checkControlWords(const QStringList &words);

/// Carries out @p words (a word and its arguments) on @p sim; returns why not, or nothing.
QString applyControlWords(EnclosureSim &sim, const QStringList &words);

/// The words and their arguments, one a line, for the program's usage text.
QString controlWordsUsage();

} // namespace EnclosureSimulation
