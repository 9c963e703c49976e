#pragma once

#include <QByteArray>
#include <QString>

/// A KV-73 firmware package as the bridge emulator takes it: its images carry the versions the
/// emulated chips report after a power cycle.
namespace halvdesk::test::BridgePackage {

/// A JMB393 image: its header, the emulator's version (1.06, build 1.00) and a body.
QByteArray controllerImage();
/// A JMS576 image whose version bytes (at 0x80) say 1.03.00.00.
QByteArray bridgeImage();
/// Writes the package (release 1.2.0: JMB393 1.06-100, JMS576 1.03.00.00) to @p path, with @p bridge
/// as its JMS576 image.
bool write(const QString &path, const QByteArray &bridge = bridgeImage());

} // namespace halvdesk::test::BridgePackage
