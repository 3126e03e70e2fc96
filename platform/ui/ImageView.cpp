#include "platform/ui/ImageView.h"

#include <cmath>

#include "platform/ui/Texture.h"
#include "platform/ui/TextureCache.h"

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
    // A widget that keeps its own size shows the picture at that size; one that adapts to the
    // picture shows all of it (as far as the screen goes).
    Size shownAt;
    if (!isAdaptSizeToContent() && !m_picture.isScale9Enabled()) {
        shownAt = Size(contentSize().width * std::fabs(scaleX()),
                       contentSize().height * std::fabs(scaleY()));
    }
    const bool loaded = m_picture.load(name, shownAt);
    updateSizeFromContent();
    return loaded;
}

Size ImageView::textureSize() const {
    const Texture* texture = m_picture.texture();
    if (!texture) return {};
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void ImageView::setTextureRect(const Rect& rect) {
    // A part of a picture decoded for the whole widget would be drawn from too few pixels.
    const Texture* texture = m_picture.texture();
    if (texture && texture->isReduced() && rect.size.width > 0 && rect.size.height > 0)
        TextureCache::getInstance()->load(texture->path(), texture->size());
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
