#pragma once

namespace tv {
class Widget;
enum class TouchEventType;
}  // namespace tv

class ChuanDarijiCreateView;
class ChuanDarijiWriteView;

// Ties the new-diary flow together: the composer (step 1) and the writing panel (step 2) put
// themselves here while they are on screen and take themselves out when they leave. Publishing
// reads both; a successful upload closes the panel through the panel layer and goes back to the
// own diary list. Neither is called once it has left.
class imgTouchoprfunc {
public:
    // Publishes the diary (a touch that ends on the publish button).
    void operator()(tv::Widget* sender, tv::TouchEventType type) const;
    // After the server has taken the diary.
    void hideview();

    ChuanDarijiCreateView* m_createView = nullptr;
    ChuanDarijiWriteView* m_writeView = nullptr;
};

// The one hand-over of the flow.
extern imgTouchoprfunc mycallfun;
