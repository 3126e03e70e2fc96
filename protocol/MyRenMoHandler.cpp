/*
 * Handles four answers about the virtual model. doRes picks a log format by command, parses and
 * logs the answer, and for templates and body pictures stops at a failed response code. Stored
 * parts then go into a model record kept by DataCenter, templates into a temporary list, and body
 * picture addresses into the global map, before an event tells the listeners. A saved part just
 * passes its response code on.
 */
#include "protocol/MyRenMoHandler.h"

#include <rapidjson/document.h>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/ReMoData.h"
#include "protocol/ReMoPartData.h"
#include "protocol/ResponseJson.h"
#include "protocol/YifuTemplete.h"

std::map<int, std::string> g_quganimgmap;

namespace {

constexpr int kBoySex = 1;
constexpr int kGirlSex = 2;
constexpr int kServerBoy = 0;

EventCenter& events() { return *EventCenter::getInstance(); }

// Arms and garments are never taken from the stored model.
bool isSkipped(int point) {
    // The points tested here are dropped before a part is built, so such an entry cannot decide
    // which record the answer goes into.
    return point == ReMoData::LeftArm || point == ReMoData::RightArm ||
           ReMoData::isClothesPoint(point);
}

// The server's number is read as an int and then converted to suit the part's float fields: 90
// becomes 90.0f.
float intAsFloat(const rapidjson::Value& entry, const char* name) {
    return static_cast<float>(getJson(entry, name, 0));
}

}  // namespace

int MyRenMoHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    // Choosing the format also sorts out foreign commands, so a new command needs a case here as
    // well as a branch below.
    const char* logFormat = nullptr;
    switch (mainCMD) {
        case Cmd::kModel:
            logFormat = "cmd_main_renmo_init:%d--->%s";
            break;
        case Cmd::kSaveModel:
            logFormat = "cmd_main_renmo_save:%d--->%s";
            break;
        case Cmd::kFittingTemplates:
            logFormat = "cmd_main_shiyijian_yifu:%d--->%s";
            break;
        case Cmd::kSaveModelBody:
            logFormat = "cmd_main_remo_bodyinfo_save:%d--->%s";
            break;
        default:
            return 0;
    }
    rapidjson::Document doc;
    if (!dataToDoc(body, doc) || !doc.IsObject()) return 1;
    const std::string message = ResponseJson::responseMsg(doc);
    tv::Log::info(logFormat, mainCMD, message.c_str());
    // The other two commands skip this test: a saved part must report its failure code to the
    // listener, and stored parts are read whatever the code says.
    const bool tested = mainCMD == Cmd::kFittingTemplates || mainCMD == Cmd::kSaveModelBody;
    if (tested && ResponseJson::responseCode(doc) != 1) {
        TipsManager::getInstance()->showFail(message);
        return 1;
    }
    if (mainCMD == Cmd::kModel) onRenmoInit(doc);
    if (mainCMD == Cmd::kSaveModel)
        events().dispatch(kRenMoSaveRes, ResponseJson::responseCode(doc));
    if (mainCMD == Cmd::kFittingTemplates) onTemplates(doc);
    if (mainCMD == Cmd::kSaveModelBody) onBodyInfo(doc);
    return 1;
}

void MyRenMoHandler::onRenmoInit(const Json& root) {
    const Json* list = ResponseJson::array(root, "modelAttibutes");
    if (!list) return;
    // Stays null until a part is accepted. If the list is empty or all its entries are skipped,
    // the event carries null and the stored sex is left unchanged, so listeners must test the
    // pointer.
    ReMoData* record = nullptr;
    ResponseJson::forEachObject(list, [&record](const Json& entry) {
        if (isSkipped(getJson(entry, "point", 0))) return;
        std::unique_ptr<ReMoPartData> part = readPart(entry);
        // Runs for the first accepted part alone. Later parts join the same record even if their
        // modelSex differs.
        if (!record) record = recordFor(part->modelSex);
        // After release the part is no longer freed here; the record has the pointer.
        record->addPart(part.release());
    });
    events().dispatch(kRenMoInitResult, record);
}

std::unique_ptr<ReMoPartData> MyRenMoHandler::readPart(const Json& entry) {
    auto part = std::make_unique<ReMoPartData>();
    part->id = getJson(entry, "id", 0);
    part->point = getJson(entry, "point", 0);
    part->rotationAngle = intAsFloat(entry, "rotationAngle");
    part->zoom = intAsFloat(entry, "zoom");
    part->left = intAsFloat(entry, "left");
    part->top = intAsFloat(entry, "top");
    part->value = getJson(entry, "imageUrl", "");
    // A missing sex counts as 1, which recordFor takes for the girl.
    part->modelSex = getJson(entry, "modelSex", 1);
    return part;
}

// Finds or creates the record and, as a side effect, sets the user's current model sex. The
// server's numbers differ from the store's: 0 becomes 1 for the boy, and 1 becomes 2 for the girl.
ReMoData* MyRenMoHandler::recordFor(int modelSex) {
    DataCenter* user = DataCenter::getInstance();
    const bool boy = modelSex == kServerBoy;
    // The store knows two sexes; any sex the server counts other than its boy is the girl.
    user->m_remoSex = boy ? kBoySex : kGirlSex;
    ReMoData* record = boy ? user->getBoyRemoData() : user->getGirlRemoData();
    // An existing record is returned as it is, so new parts are added to what it already holds.
    if (record) return record;
    // One record serves both sexes until the store is given another.
    record = new ReMoData();
    user->setBoyRemoData(record);
    user->setGirlRemoData(record);
    return record;
}

void MyRenMoHandler::onTemplates(const Json& root) {
    // Without the list no event is sent, so a listener cannot count on one after each accepted
    // answer.
    const Json* list = ResponseJson::array(root, "weatherList");
    if (!list) return;
    Templates templates;
    ResponseJson::forEachObject(list, [&templates](const Json& entry) {
        auto garment = std::make_unique<YifuTemplete>();
        garment->syId = getJson(entry, "syId", 0);
        garment->type = getJson(entry, "type", 0);
        garment->imageUrl = getJson(entry, "imageUrl", "");
        templates.push_back(std::move(garment));
    });
    events().dispatch(kGetTempleteYifuRes, templates);
}

void MyRenMoHandler::onBodyInfo(const Json& root) {
    const Json* result = ResponseJson::object(root, "result");
    // Stands in for a missing "result", so the three entries are still assigned and the event
    // still goes out. Being static, it outlives the reference bound to it.
    static const Json kMissing;
    const Json& pictures = result ? *result : kMissing;
    // The map is filled before the dispatch because the event carries no data; listeners look the
    // pictures up here.
    g_quganimgmap[0] = getJson(pictures, "bodyUrl", "");
    g_quganimgmap[1] = getJson(pictures, "leftLegUrl", "");
    g_quganimgmap[2] = getJson(pictures, "rightLegUrl", "");
    events().dispatch(kRenMoBodyinfoSave);
}
