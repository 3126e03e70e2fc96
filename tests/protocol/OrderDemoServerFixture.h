#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "tools/demo-server/DemoServer.h"

class NetHttp;

namespace tvtest::orderparsers {

// The order, payment and account roads end to end: the request operations through the real
// HTTP client to the demo server on loopback, its fixture answers through every registered
// parser, for the logged-in user 57.
class OrderDemoServerFixture : public ProtocolTestFixture {
protected:
    struct Road {
        const char* label;
        std::function<void(NetHttp&)> send;
        std::vector<int> journaled;  // the commands the server receives, in order
        std::string event;           // the last event the road ends with, "" for none
        DataCheck check;             // runs on that event's data
    };

    void SetUp() override;
    void TearDown() override;

    // Events heard on the roads; records handed to the listener are taken and freed.
    void listen(std::initializer_list<const char*> names);
    template <class T>
    void listenAndKeep(const char* name) {
        addRecorder(name, [](void* data) { delete static_cast<T*>(data); });
    }

    void runRoads(const std::vector<Road>& roads);

    // Every SMS the server sends carries this code, and goes nowhere.
    static constexpr const char* kSmsCode = "246810";
    static tv::demo::DemoServerOptions serverOptions();

    tv::demo::DemoServer m_server{serverOptions()};
    std::vector<std::string> m_heard;

private:
    void addRecorder(const char* name, std::function<void(void*)> afterCheck);
    bool finished(const Road& road);
    void waitForRoad(const Road& road);

    std::string m_checkedEvent;
    DataCheck m_check;
};

}  // namespace tvtest::orderparsers
