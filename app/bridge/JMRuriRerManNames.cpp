// Model names, disk pictures and firmware file names of the bridge products.
#include "JMRuriRerMan.h"

#include "RuriRerUtils.h"

namespace {

// Decides which product ids have a name and a series; getEnclosureName and getSeriesModelName both
// depend on it. An id missing here is shown as "Unknown" by getProductName.
bool isBridgeOrAdapter(std::uint16_t productId)
{
    switch (productId) {
    case 0x0012:
    case 0xE013:
    case 0x0013:
    case 0xE014:
    case 0x0014:
    case 0xE015:
    case 0x0100:
    case 0x0101:
        return true;
    default:
        return false;
    }
}

/// The four pictures of one picture family: no disk, then {plain, highlighted} for normal, warning and error.
struct DiskPictures
{
    const char *none;
    // The first index is the icon value minus one, the second is 1 for highlighted. Reordering the
    // rows would show the wrong state without any error.
    const char *states[3][2];
};

constexpr DiskPictures kDesktop = { ":/images/ic_left_no_disk_n.png",
                                    { { ":/images/ic_left_disk_n.png", ":/images/ic_left_disk_n_h.png" },
                                      { ":/images/ic_left_disk_w.png", ":/images/ic_left_disk_w_h.png" },
                                      { ":/images/ic_left_disk_e.png", ":/images/ic_left_disk_e_h.png" } } };
constexpr DiskPictures kRack = { ":/images/kv905rt_kv73r_no.png",
                                 { { ":/images/kv905rt_kv73r_n.png", ":/images/kv905rt_kv73r_n_h.png" },
                                   { ":/images/kv905rt_kv73r_w.png", ":/images/kv905rt_kv73r_w_h.png" },
                                   { ":/images/kv905rt_kv73r_e.png", ":/images/kv905rt_kv73r_e_h.png" } } };
constexpr DiskPictures kAdapterVertical
    = { ":/images/ic_left_pxa_v_disk_nodisk.png",
        { { ":/images/ic_left_pxa_v_disk_n.png", ":/images/ic_left_pxa_v_disk_n_h.png" },
          { ":/images/ic_left_pxa_v_disk_w.png", ":/images/ic_left_pxa_v_disk_w_h.png" },
          { ":/images/disk_e.png", ":/images/ic_left_pxa_v_disk_e_h.png" } } };
constexpr DiskPictures kAdapterLeft
    = { ":/images/ic_left_pxa_h_left_nodisk.png",
        { { ":/images/ic_left_pxa_h_left_n.png", ":/images/ic_left_pxa_h_left_n_h.png" },
          { ":/images/ic_left_pxa_h_left_w.png", ":/images/ic_left_pxa_h_left_w_h.png" },
          { ":/images/ic_left_pxa_h_left_e.png", ":/images/ic_left_pxa_h_left_e_h.png" } } };
constexpr DiskPictures kAdapterRight
    = { ":/images/ic_left_pxa_h_right_nodisk.png",
        { { ":/images/ic_left_pxa_h_right_n.png", ":/images/ic_left_pxa_h_right_n_h.png" },
          { ":/images/ic_left_pxa_h_right_w.png", ":/images/ic_left_pxa_h_right_w_h.png" },
          { ":/images/ic_left_pxa_h_right_e.png", ":/images/ic_left_pxa_h_right_e_h.png" } } };

// Returns the address of one of the constant tables above, which live as long as the program, so
// the caller neither frees nor copies it. Null means the product has no pictures.
const DiskPictures *picturesOf(std::uint16_t productId, int port)
{
    switch (productId) {
    case 0x0012:
    case 0x0013:
    case 0xE013:
    case 0xE014:
    case 0xE015:
        return &kDesktop;
    case 0x0014:
        return &kRack;
    case 0x0100:
        return &kAdapterVertical;
    case 0x0101:
        // The only product here whose picture depends on the port: port 1 gets the left set, and
        // every other value gets the right one.
        return port == 1 ? &kAdapterLeft : &kAdapterRight;
    default:
        return nullptr;
    }
}

} // namespace

QString JMRuriRerMan::getEnclosureName()
{
    return isBridgeOrAdapter(m_productId) ? RuriRerUtils::getInstance()->getProductName(m_productId)
                                          : QString();
}

QString JMRuriRerMan::getProductName()
{
    // Falls back to "Unknown" both for an unlisted id and for a listed one whose looked-up name is
    // empty.
    const QString name = getEnclosureName();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString JMRuriRerMan::getSeriesModelName()
{
    // These two ids must be tested first, because isBridgeOrAdapter accepts them as well and would
    // label them KV.
    if (m_productId == 0x0100 || m_productId == 0x0101)
        return QStringLiteral("PXA");
    return isBridgeOrAdapter(m_productId) ? QStringLiteral("KV") : QString();
}

QString JMRuriRerMan::getDiskIconPath(int port, bool highlighted, DISK_STATUS_ICON icon)
{
    const DiskPictures *pictures = picturesOf(m_productId, port);
    // The range check keeps icon - 1 within the three rows of states. It depends on the
    // enumeration running from no disk through normal and warning to error without gaps.
    if (!pictures || icon < DISK_STATUS_ICON_NO_DISK || icon > DISK_STATUS_ICON_ERROR)
        return QString();
    // An empty slot has a single picture, so the highlight flag has no effect on it.
    if (icon == DISK_STATUS_ICON_NO_DISK)
        return QString::fromLatin1(pictures->none);
    // For example, a highlighted warning (icon 2) reads states[1][1], which in the desktop set is
    // ic_left_disk_w_h.png.
    return QString::fromLatin1(pictures->states[icon - 1][highlighted ? 1 : 0]);
}

// Accepts a file by looking for the model text anywhere in its name, with matching case. The
// file's content is not examined.
bool JMRuriRerMan::checkFWFileNameFormat(QString fileName)
{
    if (fileName.isEmpty())
        return false;
    switch (m_productId) {
    case 0x0013:
    case 0xE014:
        // "KV-73" is also the beginning of "KV-73R", so the longer name has to be excluded or a
        // KV-73R file would be accepted for this model.
        return fileName.contains(QLatin1String("KV-73")) && !fileName.contains(QLatin1String("KV-73R"));
    case 0x0014:
    case 0xE015:
        return fileName.contains(QLatin1String("KV-73R"));
    case 0x0012:
    case 0xE013:
        return fileName.contains(QLatin1String("KV-71"));
    case 0x0100:
        return fileName.contains(QLatin1String("PXA-B7KR"));
    case 0x0101:
        return fileName.contains(QLatin1String("PXA-B7MKR"));
    default:
        // A product id without a rule rejects every file name.
        return false;
    }
}
