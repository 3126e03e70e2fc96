#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class StarListVo;

// The celebrity list (228). The list and its entries pass to the listening screen.
class StarListHandler : public IHandler {
public:
    using StarList = std::vector<std::unique_ptr<StarListVo>>;

    static constexpr HandOverKey<StarList> kStarListSuccess{"STAR_LIST_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // An index letter A to Z becomes lower case; so does any run of the alphabet, and an empty
    // text becomes "a". Other texts stay.
    static std::string indexLetter(const std::string& namePY);

private:
    using Json = rapidjson::Value;

    static void onStarList(const Json& root);
    static std::unique_ptr<StarListVo> readStar(const Json& entry);
};
