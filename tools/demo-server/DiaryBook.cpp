/*
 * Holds owner blocks and diaries in two vectors behind one mutex. Seeding fills both once,
 * publishing puts a diary at the front, and readers walk front to back, so vector order is the
 * order an owner's diaries are served in. Each stored block or diary is a document with its own
 * allocator, and reads copy into the caller's allocator, so an answer does not depend on an entry
 * that is removed later.
 */
#include "tools/demo-server/DiaryBook.h"

#include <algorithm>
#include <cstdio>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

// Gives null for a non-object, a missing member and a member that is no array alike, so one null
// check covers all three. FindMember may only be called on an object, hence the first test.
const rapidjson::Value* arrayMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsArray() ? &found->value : nullptr;
}

}  // namespace

void DiaryBook::seedOnce(const rapidjson::Value& fixture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_seeded) return;
    // Set before anything is read, so a fixture without usable owners still uses up the one
    // seeding.
    m_seeded = true;
    // The first "userInfo" element is taken as the owner of all diaries in the same part. A part
    // without one is skipped together with its diaries.
    auto seedOwner = [this](const rapidjson::Value& part) {
        const rapidjson::Value* owners = arrayMember(part, "userInfo");
        if (!owners || owners->Empty()) return;
        const rapidjson::Value& block = (*owners)[0];
        addOwnerLocked(block);
        if (const rapidjson::Value* diaries = arrayMember(part, "wearDiary"))
            addDiariesLocked(JsonText::intMember(block, "id", 0), *diaries);
    };
    seedOwner(fixture);
    if (const rapidjson::Value* others = arrayMember(fixture, "otherOwners"))
        for (const rapidjson::Value& other : others->GetArray()) seedOwner(other);
}

// The caller holds m_mutex. Ids of 0 or less are dropped, and for a repeated id the first block
// stays.
void DiaryBook::addOwnerLocked(const rapidjson::Value& block) {
    const int id = JsonText::intMember(block, "id", 0);
    if (id <= 0) return;
    for (const Owner& owner : m_owners)
        if (owner.id == id) return;
    Owner owner;
    owner.id = id;
    owner.block.CopyFrom(block, owner.block.GetAllocator());
    m_owners.push_back(std::move(owner));
}

// The caller holds m_mutex. Diaries are appended in file order, so the file has to list them
// newest first.
void DiaryBook::addDiariesLocked(int ownerId, const rapidjson::Value& diaries) {
    for (const rapidjson::Value& diary : diaries.GetArray()) {
        Entry entry;
        entry.ownerId = ownerId;
        entry.orderId = JsonText::stringMember(diary, "orderId");
        entry.diary.CopyFrom(diary, entry.diary.GetAllocator());
        m_diaries.push_back(std::move(entry));
    }
}

bool DiaryBook::hasOwner(int ownerId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_owners.begin(), m_owners.end(),
                       [ownerId](const Owner& owner) { return owner.id == ownerId; });
}

// The block is filed under its own "id" member, so that has to equal ownerId for later lookups to
// find it.
void DiaryBook::ensureOwner(int ownerId, const rapidjson::Value& block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Owner& owner : m_owners)
        if (owner.id == ownerId) return;
    addOwnerLocked(block);
}

bool DiaryBook::owner(int ownerId, rapidjson::Value& block, Allocator& allocator) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Owner& owner : m_owners) {
        if (owner.id != ownerId) continue;
        block.CopyFrom(owner.block, allocator);
        return true;
    }
    return false;
}

void DiaryBook::page(int ownerId, size_t first, size_t count, rapidjson::Value& owners,
                     rapidjson::Value& diaries, Allocator& allocator) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    owners.SetArray();
    diaries.SetArray();
    for (const Owner& owner : m_owners) {
        if (owner.id != ownerId) continue;
        owners.PushBack(rapidjson::Value(owner.block, allocator), allocator);
        break;
    }
    // Counts only this owner's diaries, not positions in the shared vector: first 2 and count 2
    // copy the owner's third and fourth. An unknown owner leaves both arrays empty.
    size_t index = 0;
    for (const Entry& entry : m_diaries) {
        if (entry.ownerId != ownerId) continue;
        if (index >= first && index < first + count)
            diaries.PushBack(rapidjson::Value(entry.diary, allocator), allocator);
        ++index;
    }
}

bool DiaryBook::find(const std::string& orderId, rapidjson::Value& diary,
                     Allocator& allocator) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& entry : m_diaries) {
        if (entry.orderId != orderId) continue;
        diary.CopyFrom(entry.diary, allocator);
        return true;
    }
    return false;
}

// The owner's block stays even when the last diary goes.
bool DiaryBook::remove(const std::string& orderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found =
        std::find_if(m_diaries.begin(), m_diaries.end(),
                     [&orderId](const Entry& entry) { return entry.orderId == orderId; });
    if (found == m_diaries.end()) return false;
    m_diaries.erase(found);
    return true;
}

std::string DiaryBook::publish(int ownerId, const rapidjson::Value& diary) {
    std::lock_guard<std::mutex> lock(m_mutex);
    char id[32];
    // The counter is padded to seven digits, so the first id is RJ90000001. It only moves forward,
    // so an id is not given out again after its diary is removed.
    std::snprintf(id, sizeof id, "RJ9%07d", m_nextId++);
    Entry entry;
    entry.ownerId = ownerId;
    entry.orderId = id;
    entry.diary.CopyFrom(diary, entry.diary.GetAllocator());
    auto& allocator = entry.diary.GetAllocator();
    // AddMember does not look for an existing name, so an "orderId" sent by the caller has to go
    // first or the object would carry two.
    entry.diary.RemoveMember("orderId");
    entry.diary.AddMember("orderId", rapidjson::Value(id, allocator), allocator);
    if (rapidjson::Value* pictures = entry.diary.HasMember("GoGe") ? &entry.diary["GoGe"] : nullptr;
        pictures && pictures->IsArray()) {
        // The pictures inside the diary name it too, so they get the same new id.
        for (rapidjson::Value& picture : pictures->GetArray()) {
            picture.RemoveMember("orderId");
            picture.AddMember("orderId", rapidjson::Value(id, allocator), allocator);
        }
    }
    m_diaries.insert(m_diaries.begin(), std::move(entry));
    return id;
}

std::optional<int> DiaryBook::ownerOf(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& entry : m_diaries)
        if (entry.orderId == orderId) return entry.ownerId;
    return std::nullopt;
}

std::optional<int> DiaryBook::followers(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reads the number stored in the diary itself. A diary that has none gives 0, which stays
    // distinct from the empty result for an unknown id.
    for (const Entry& entry : m_diaries)
        if (entry.orderId == orderId) return JsonText::intMember(entry.diary, "followers", 0);
    return std::nullopt;
}

}  // namespace tv::demo
