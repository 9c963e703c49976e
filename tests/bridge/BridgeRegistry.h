#pragma once

#include "BridgeSimHarness.h"
#include "FakeClock.h"
#include "JMRuriRerMan.h"

#include <QFile>
#include <QMap>
#include <QtTest>

#include <memory>

/// The registry map a discovery fills, owning its entries as the facade would.
struct BridgeRegistry
{
    QMap<QString, _RURIRER_CONTROLLER_INFO> map;
    ~BridgeRegistry() { clear(); }
    void clear()
    {
        for (auto &entry : map) {
            delete entry.manager;
            delete entry.info;
        }
        map.clear();
    }
    /// Runs a discovery into a fresh map; returns the number found.
    int discover(bool *accessFailed = nullptr)
    {
        clear();
        bool failed = false;
        const int count = JMRuriRerMan::initAllController(map, false, failed);
        if (accessFailed)
            *accessFailed = failed;
        return count;
    }
    JMRuriRerMan *manager(const QString &id) const
    {
        return static_cast<JMRuriRerMan *>(map.value(id).manager);
    }
};

/// An emulator served in-process on a fake clock, with the registry of its discoveries.
struct BridgeBench
{
    halvdesk::test::FakeClock clock;
    BridgeSimHarness harness;
    BridgeRegistry registry;

    BridgeBench() { JMBridgeState::resetForTests(); }
    BridgeSim &sim() { return harness.sim(); }
    /// One enclosure of @p model, served and discovered; its manager, or null.
    JMRuriRerMan *start(const QString &model = QStringLiteral("KV-73"))
    {
        BridgeSim::EnclosureSetup setup;
        setup.model = model;
        sim().addEnclosure(setup);
        if (!harness.start() || registry.discover() != 1)
            return nullptr;
        return registry.manager(sim().deviceId(0));
    }
};

/// Sets keys of an emulated bridge chip's state file (in its USB device folder).
inline void setChip(const QString &folder, const QMap<QString, QString> &values)
{
    QFile file(folder + QStringLiteral("/zelk-chip"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QMap<QString, QString> state;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            state.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
    }
    file.close();
    for (auto it = values.begin(); it != values.end(); ++it)
        state.insert(it.key(), it.value());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (auto it = state.begin(); it != state.end(); ++it)
        file.write(it.key().toLatin1() + '=' + it.value().toLatin1() + '\n');
}

/// One key of an emulated bridge chip's state (0 when absent, -1 without a state file).
inline long chipValue(const QString &folder, const QString &key)
{
    QFile file(folder + QStringLiteral("/zelk-chip"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key.toLatin1() + '='))
            return line.mid(key.size() + 1).toLong(nullptr, 0);
    }
    return 0;
}
