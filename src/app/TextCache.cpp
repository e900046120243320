#include "app/TextCache.h"

#include <algorithm>

#include "app/TextOutline.h"

// A text that draws nothing has no texture to give back.
void TextCache::release(const Texture& texture) {
    if (texture.id != 0) glDeleteTextures(1, &texture.id);
}

TextCache::~TextCache() {
    for (auto& [key, texture] : textures_) release(texture);
}

const TextCache::Texture& TextCache::get(std::string_view text, int pixelSize, float outlinePixels,
                                         Platform::LineAlignment lines) {
    // A text of one line looks the same however lines would line up: one texture serves every alignment.
    if (text.find('\n') == std::string_view::npos) lines = Platform::LineAlignment::Left;
    auto key = std::make_tuple(std::string(text), pixelSize, std::max(outlinePixels, 0.0f), lines);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        RgbaImage image = platform_.renderText(text, pixelSize, lines);
        if (outlinePixels > 0.0f && image.width > 0 && image.height > 0)
            image = TextOutline::around(image, outlinePixels);
        Texture texture{0, image.width, image.height, frame_};
        if (image.width > 0 && image.height > 0) {
            // The caller may have drawing waiting on the texture it bound: it stays bound.
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            glGenTextures(1, &texture.id);
            glBindTexture(GL_TEXTURE_2D, texture.id);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.pixels.data());
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        }
        found = textures_.emplace(std::move(key), texture).first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(textures_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsedFrame <= framesKept) return false;
        release(entry.second);
        return true;
    });
}
