/*
 * Writes the requirement fields of an order record into the labels of a block, driven by a table
 * of label names and texts.
 */
#include "orders/RequirementLabels.h"

#include <string>

#include "app/GlobalUtils.h"
#include "app/ViewBase.h"
#include "platform/ui/Text.h"
#include "protocol/DarenOrderInfoRes.h"

void RequirementLabels::show(const ViewBase& screen, tv::Node* block,
                             const DarenOrderInfoRes& record) {
    if (!block) return;
    // A further field needs only a row here. getUtf8 cuts to two characters; name and temperature
    // go in uncut.
    const std::pair<const char*, std::string> texts[] = {
        {"Label_name", record.name},
        {"Label_tianqi1", getUtf8(record.weather, 2)},
        {"Label_jijie1", getUtf8(record.season, 2)},
        {"Label_jiudian1", getUtf8(record.occasion, 2)},
        {"Label_jiuhui1", getUtf8(record.style, 2)},
        {"Label_zhuren1", getUtf8(record.identity, 2)},
        {"Label_wendu1", record.temperature},
    };
    // A label that is not found is skipped and the others are still filled.
    for (const auto& [path, text] : texts)
        if (auto* label = screen.find<tv::Text>(block, path)) label->setString(text);
}
