#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "app/Gl.h"
#include "app/Platform.h"

// Textures of rasterised texts by text and pixel size, made on first use and let go when a text has not been drawn
// for a few seconds (changing numbers such as years make a new text every time they change). Outlines are kept the
// same way, each made once from its text.
class TextCache {
public:
    static constexpr uint64_t framesKept = 300;

    struct Texture {
        GLuint id = 0;
        int width = 0;  // pixels
        int height = 0;
        uint64_t lastUsedFrame = 0;
    };

    explicit TextCache(Platform& platform) : platform_(platform) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` at `pixelSize` with its lines lined up as `lines` says, or of its outline
    // `outlinePixels` wide when that is above 0 (see TextOutline); one of zero size when the text draws nothing.
    const Texture& get(std::string_view text, int pixelSize, float outlinePixels = 0.0f,
                       Platform::LineAlignment lines = Platform::LineAlignment::Left);
    // Lets go of textures unused for framesKept frames.
    void endFrame();

private:
    static void release(const Texture& texture);

    Platform& platform_;
    std::map<std::tuple<std::string, int, float, Platform::LineAlignment>, Texture, std::less<>> textures_;
    uint64_t frame_ = 0;
};
