/*
 * Construction runs the mailbox codec's CRC set-up, and the SMART polling time is read and set
 * through the base class under this object's serial.
 */
#include "JMRuriRerMan.h"

#include "MailboxCodec.h"

JMRuriRerMan::JMRuriRerMan()
{
    MailboxCodec::_CrcInit();
}

JMRuriRerMan::~JMRuriRerMan() = default;

unsigned int JMRuriRerMan::getDeviceSMARTPollingTime()
{
    return RuriRerManBase::getDeviceSMARTPollingTime(m_serial);
}

bool JMRuriRerMan::setDeviceSMARTPollingTime(unsigned int minutes)
{
    return RuriRerManBase::setDeviceSMARTPollingTime(m_serial, minutes);
}
