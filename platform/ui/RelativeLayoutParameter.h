#pragma once

#include <string>

#include "platform/ui/LayoutParameter.h"

namespace tv {

// Where a child sits in a relative panel: against an edge or the centre of the panel, or next to
// a sibling named by its relative name ("Above..." = above the sibling, aligned to its left edge,
// centre or right edge; likewise for the other sides).
enum class RelativeAlign {
    None,
    ParentTopLeft,
    ParentTopCenter,
    ParentTopRight,
    ParentCenterLeft,
    ParentCenter,
    ParentCenterRight,
    ParentBottomLeft,
    ParentBottomCenter,
    ParentBottomRight,
    AboveLeft,
    AboveCenter,
    AboveRight,
    LeftOfTop,
    LeftOfCenter,
    LeftOfBottom,
    RightOfTop,
    RightOfCenter,
    RightOfBottom,
    BelowLeft,
    BelowCenter,
    BelowRight,
};

class RelativeLayoutParameter : public LayoutParameter {
public:
    RelativeLayoutParameter() = default;
    explicit RelativeLayoutParameter(RelativeAlign align) : m_align(align) {}

    LayoutParameterType type() const override { return LayoutParameterType::Relative; }
    std::unique_ptr<LayoutParameter> clone() const override;

    void setAlign(RelativeAlign align) { m_align = align; }
    RelativeAlign align() const { return m_align; }
    // The name siblings use to place themselves next to this widget.
    void setRelativeName(const std::string& name) { m_relativeName = name; }
    const std::string& relativeName() const { return m_relativeName; }
    // The relative name of the sibling this widget is placed next to.
    void setRelativeToName(const std::string& name) { m_relativeToName = name; }
    const std::string& relativeToName() const { return m_relativeToName; }

private:
    RelativeAlign m_align = RelativeAlign::None;
    std::string m_relativeName;
    std::string m_relativeToName;
};

}  // namespace tv
