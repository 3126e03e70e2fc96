#pragma once

#include "platform/host/RecordingHost.h"
#include "support/AppFakeHttpSender.h"
#include "support/AppTestFixture.h"

namespace tvtest {

// The app fixture plus a fake HTTP client under the transport and a recording host, with the
// protocol's singletons and settings reset around each test.
class AppProtocolFixture : public AppTestFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    FakeHttpSender& sent() { return m_sender; }
    const FakeHttpSender& sent() const { return m_sender; }
    tv::RecordingHost& host() { return m_host; }

private:
    FakeHttpSender m_sender;
    tv::RecordingHost m_host;
};

}  // namespace tvtest
