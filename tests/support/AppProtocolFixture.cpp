/*
 * Puts the fake sender and the recording host under the app fixture, after the base is set up.
 */
#include "support/AppProtocolFixture.h"

#include "app/ApiDelegate.h"
#include "app/AppViews.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/ProtocolConfig.h"

namespace tvtest {

void AppProtocolFixture::SetUp() {
    AppTestFixture::SetUp();
    resetProtocolConfig();
    NetHttpBase::setHttpSender(&m_sender);
    tv::HostActivity::setCurrent(&m_host);
    installTransportLogin();
}

void AppProtocolFixture::TearDown() {
    // Sender and host are members of this fixture, so the global pointers to them must not outlast
    // it.
    NetHttpBase::setHttpSender(nullptr);
    tv::HostActivity::setCurrent(nullptr);
    AppTestFixture::TearDown();
    resetProtocolConfig();
}

}  // namespace tvtest
