/*
 * Builds made-up firmware images for the two chips and zips them with a configuration entry that
 * names each image and its version. The versions in that entry and the bytes set in the images
 * have to agree, so change both together.
 */
#include "BridgePackage.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QMap>

namespace halvdesk::test::BridgePackage {

QByteArray controllerImage()
{
    QByteArray image(4096, '\0');
    // Filling starts at 16, so header bytes not set below stay zero.
    for (int i = 16; i < image.size(); ++i)
        image[i] = char(i * 13);
    image[0] = char(0x7B);
    image[1] = char(0x19);
    image[2] = char(0x93);
    image[4] = char(0x0D);
    image[7] = char(0x8F);
    image[8] = char(0x06); // version word 0x1006
    image[9] = char(0x10);
    image[11] = char(0xE0);
    image[12] = char(0x00); // build word 0x0100
    image[13] = char(0x01);
    image[14] = image[15] = 0;
    // Clears bytes 248 to 251, which the fill pattern had already written.
    image.replace(248, 4, QByteArray(4, '\0'));
    return image;
}

QByteArray bridgeImage()
{
    QByteArray image(50176 + 512, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7) ^ (i >> 8));
    image.replace(21, 3, "576");
    image[33] = image[34] = image[35] = 0;
    // The explicit length keeps the two zero bytes; without it the array would end after 01 03.
    image.replace(0x80, 4, QByteArray("\x01\x03\x00\x00", 4));
    return image;
}

bool write(const QString &path, const QByteArray &bridge)
{
    const QMap<QString, QByteArray> entries {
        { QStringLiteral("KV-73.cfg"),
          "[Global]\nVERSION=1.2.0\n[JMB393]\nFILENAME=393.bin\nVERSION=1.06-100\n"
          "[JMS576]\nFILENAME=576.bin\nVERSION=1.03.00.00\n" },
        { QStringLiteral("393.bin"), controllerImage() },
        { QStringLiteral("576.bin"), bridge }
    };
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(it.key())))
            return false;
        file.write(it.value());
        file.close();
    }
    // Closing writes the archive's directory, so the error is read only afterwards.
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace halvdesk::test::BridgePackage
