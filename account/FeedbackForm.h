#pragma once

#include <string>

class ViewBase;
namespace tv {
class Text;
class TextField;
}  // namespace tv

// The text of a feedback form ("Panel_center/TextField_neirong" under its hint
// "Panel_center/Label_neirong"), sent as feedback of a type; a form on its way is not sent twice.
class FeedbackForm {
public:
    static constexpr const char* kField = "Panel_center/TextField_neirong";
    static constexpr const char* kHint = "Panel_center/Label_neirong";

    explicit FeedbackForm(const ViewBase& view);

    void limitTo(int characters);
    void send(int type, const std::string& target) const;
    void clear();
    tv::TextField* field() const { return m_field; }

private:
    tv::TextField* m_field = nullptr;
    tv::Text* m_hint = nullptr;
};
