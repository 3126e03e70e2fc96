#include "platform/ui/ImageView.h"

#include "platform/ui/Texture.h"

namespace tv {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    view->autorelease();
    return view;
}

ImageView* ImageView::create(const std::string& name) {
    ImageView* view = create();
    view->loadTexture(name);
    return view;
}

bool ImageView::loadTexture(const std::string& name) {
    const bool loaded = m_picture.load(name);
    updateSizeFromContent();
    return loaded;
}

Size ImageView::textureSize() const {
    const Texture* texture = m_picture.texture();
    if (!texture) return {};
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void ImageView::setTextureRect(const Rect& rect) {
    m_picture.setTextureRect(rect);
    updateSizeFromContent();
}

void ImageView::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    m_picture.draw(canvas, world, Rect(0, 0, contentSize().width, contentSize().height), color(),
                   opacity);
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget& model) {
    Widget::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ImageView*>(&model);
    if (view) m_picture = view->m_picture;
}

}  // namespace tv
