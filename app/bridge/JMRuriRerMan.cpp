#include "JMRuriRerMan.h"

#include "MailboxCodec.h"

JMRuriRerMan::JMRuriRerMan()
{
    MailboxCodec::_CrcInit();
}

JMRuriRerMan::~JMRuriRerMan() = default;


std::uint64_t JMRuriRerMan::getDiskFreeCapacity(unsigned char)
{
    return 0;
}

std::uint64_t JMRuriRerMan::getDiskActualCapacity(unsigned char)
{
    return 0;
}

unsigned int JMRuriRerMan::getDeviceSMARTPollingTime()
{
    return RuriRerManBase::getDeviceSMARTPollingTime(m_serial);
}

bool JMRuriRerMan::setDeviceSMARTPollingTime(unsigned int minutes)
{
    return RuriRerManBase::setDeviceSMARTPollingTime(m_serial, minutes);
}
