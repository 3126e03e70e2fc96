#pragma once

#include <rapidjson/fwd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class ReMoData;
class ReMoPartData;
class YifuTemplete;

// The body pictures of the model: 0 the torso, 1 the left leg, 2 the right leg. Written by the
// model parser, read by the model widget.
extern std::map<int, std::string> g_quganimgmap;

// Answers about the virtual model: its stored parts (into the user state's model records), a
// saved part, the fitting room's template garments and the saved body pictures.
class MyRenMoHandler : public IHandler {
public:
    using Templates = std::vector<std::unique_ptr<YifuTemplete>>;

    // Event names and their data.
    // The model record the parts went into, owned by the user state; null when none was taken.
    static constexpr EventKey<ReMoData*> kRenMoInitResult{"REN_MO_INIT_RESULT"};
    // The answer's "responseCode", whatever it is: the saving screen tells success from failure.
    static constexpr EventKey<int> kRenMoSaveRes{"REN_MO_SAVE_RES"};
    // Templates*, freed after the dispatch.
    static constexpr EventKey<Templates> kGetTempleteYifuRes{"GET_TEMPLETE_YIFU_RES"};
    static constexpr EventKey<void> kRenMoBodyinfoSave{"REN_MO_BODYINFO_SAVE"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onRenmoInit(const Json& root);
    static void onTemplates(const Json& root);
    static void onBodyInfo(const Json& root);
    static std::unique_ptr<ReMoPartData> readPart(const Json& entry);
    // The record the whole answer goes into, chosen by its first part's sex.
    static ReMoData* recordFor(int modelSex);
};
