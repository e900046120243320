/*
 * Runs the window, OpenGL context, input, sound queue and text drawing on SDL2. The constructor
 * sets everything up in order and throws only for video, window or context failures; sound and
 * text may fail, leaving a zero device or a null font that the later calls test for. Polling
 * drains SDL's queue into platform events, with mouse and touch merged into one kind of pointer
 * event by small state kept between calls. Text is rendered on the CPU into an RGBA image.
 */
#include "app/SdlPlatform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr int outputSampleRate = 48000;
constexpr int largestTextPixelSize = 512;
constexpr Uint32 mouseFromTouch = 0xFFFFFFFFu;  // SDL_TOUCH_MOUSEID: mouse events SDL makes up from touches

std::runtime_error sdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

std::optional<host::Key> keyFor(SDL_Keycode code) {
    // Maps letters by offset, so host::Key must hold A to Z in unbroken alphabetical order, as
    // SDL's key codes do: SDLK_c is 2 past SDLK_a and gives the key 2 past A.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<host::Key>(static_cast<int>(host::Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_SPACE: return host::Key::Space;
        case SDLK_RETURN: return host::Key::Enter;
        case SDLK_ESCAPE: return host::Key::Escape;
        case SDLK_TAB: return host::Key::Tab;
        case SDLK_BACKSPACE: return host::Key::Backspace;
        case SDLK_LEFT: return host::Key::Left;
        case SDLK_RIGHT: return host::Key::Right;
        case SDLK_UP: return host::Key::Up;
        case SDLK_DOWN: return host::Key::Down;
        default: return std::nullopt;
    }
}

// Several window events fold into one type, so Shown can arrive more than once in a row, for
// instance when a restored window also gains the focus. Receivers must not count on Hidden and
// Shown alternating.
std::optional<PlatformEvent::Type> windowEventType(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return PlatformEvent::Type::Hidden;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return PlatformEvent::Type::Shown;
        case SDL_WINDOWEVENT_SIZE_CHANGED: return PlatformEvent::Type::Resized;
        default: return std::nullopt;
    }
}

}  // namespace

struct SdlPlatform::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_AudioDeviceID audio = 0;
    TTF_Font* font = nullptr;
    // The size the font was last set to successfully; renderText compares against it to skip
    // needless size changes.
    int fontPixelSize = 0;
    // The finger acting as the pointer, empty while there is none. It is set on a press and
    // cleared when that same finger lifts.
    std::optional<SDL_FingerID> primaryFinger;
    // True between a reported left press and its release; mouse moves are passed on only in
    // between.
    bool mouseHeld = false;

    void openAudio();
    void openFont(const std::string& path);
    void addMouse(std::vector<PlatformEvent>& events, const SDL_Event& e);
    void addFinger(std::vector<PlatformEvent>& events, const SDL_Event& e);
};

void SdlPlatform::State::openAudio() {
    // Sound is started apart from video, so that its failure cannot stop the game: `audio` stays
    // 0, and the audio methods then report a rate of 0 and do nothing.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "crowd_game: no sound (%s)\n", SDL_GetError());
        return;
    }
    // Mono signed 16-bit samples in native byte order, matching the int16_t spans of queueAudio.
    // The null callback puts the device in queue mode, and allowing no changes makes SDL convert
    // to the hardware's format itself, so outputSampleRate holds. The buffer of 512 samples lasts
    // about 10.7 ms.
    SDL_AudioSpec wanted{};
    wanted.freq = outputSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio == 0) {
        std::fprintf(stderr, "crowd_game: no sound device (%s)\n", SDL_GetError());
        return;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(audio, 0);
}

void SdlPlatform::State::openFont(const std::string& path) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "crowd_game: no text (%s)\n", TTF_GetError());
        return;
    }
    fontPixelSize = 32;
    font = TTF_OpenFont(path.c_str(), fontPixelSize);
    if (!font)
        std::fprintf(stderr, "crowd_game: no text, the font '%s' cannot be read (%s)\n", path.c_str(), TTF_GetError());
}

void SdlPlatform::State::addMouse(std::vector<PlatformEvent>& events, const SDL_Event& e) {
    // Used for presses and releases only; the motion branch reads its own event fields.
    const Vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && e.button.which != mouseFromTouch) {
        mouseHeld = true;
        events.push_back({PlatformEvent::Type::PointerDown, at});
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && mouseHeld) {
        mouseHeld = false;
        events.push_back({PlatformEvent::Type::PointerUp, at});
    } else if (e.type == SDL_MOUSEMOTION && mouseHeld && e.motion.which != mouseFromTouch) {
        events.push_back(
            {PlatformEvent::Type::PointerMove, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
    }
}

void SdlPlatform::State::addFinger(std::vector<PlatformEvent>& events, const SDL_Event& e) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // SDL gives finger positions as fractions of the window, so they are scaled to window points
    // like the mouse's: 0.25 across a window 800 wide is 200.
    const Vec2 at{e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height)};
    if (e.type == SDL_FINGERDOWN && !primaryFinger) {
        primaryFinger = e.tfinger.fingerId;
        // Other fingers are dropped while the first is down, and one already resting on the screen
        // does not take over when it lifts; the next new press does.
        events.push_back({PlatformEvent::Type::PointerDown, at});
    } else if (primaryFinger && *primaryFinger == e.tfinger.fingerId) {
        if (e.type == SDL_FINGERMOTION) {
            events.push_back({PlatformEvent::Type::PointerMove, at});
        } else if (e.type == SDL_FINGERUP) {
            primaryFinger.reset();
            events.push_back({PlatformEvent::Type::PointerUp, at});
        }
    }
}

SdlPlatform::SdlPlatform(const std::string& title, int windowWidth, int windowHeight, const std::string& fontPath,
                         GraphicsApi api)
    : state_(std::make_unique<State>()) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdlFailure("SDL cannot start");
    const bool es = api == GraphicsApi::OpenGlEs30;
    // The attributes must be set before the window is made, as SDL picks its pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // SceneRenderer gathers its shadows in the alpha channel of the picture, so the framebuffer
    // needs one.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // With high DPI allowed the drawable can have more pixels than the window has points, which is
    // why windowSize and drawableSize are separate: pointer events use the former's units.
    state_->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state_->window) throw sdlFailure("the window cannot be made");
    state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context) throw sdlFailure(es ? "no OpenGL ES 3.0 context" : "no OpenGL 3.3 core context");
    state_->openAudio();
    state_->openFont(fontPath);
}

// Releases in reverse order of dependence: the font before SDL_ttf, the context before its window,
// SDL itself last. Each step is guarded, because text and sound may never have started.
SdlPlatform::~SdlPlatform() {
    if (state_->font) TTF_CloseFont(state_->font);
    if (TTF_WasInit()) TTF_Quit();
    if (state_->audio) SDL_CloseAudioDevice(state_->audio);
    if (state_->context) SDL_GL_DeleteContext(state_->context);
    if (state_->window) SDL_DestroyWindow(state_->window);
    SDL_Quit();
}

Platform::Size SdlPlatform::windowSize() const {
    Size size;
    SDL_GetWindowSize(state_->window, &size.width, &size.height);
    return size;
}

Platform::Size SdlPlatform::drawableSize() const {
    Size size;
    SDL_GL_GetDrawableSize(state_->window, &size.width, &size.height);
    return size;
}

// Empties the queue and keeps SDL's order; events without a counterpart are dropped.
std::vector<PlatformEvent> SdlPlatform::pollEvents() {
    std::vector<PlatformEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: events.push_back({PlatformEvent::Type::Quit, {}}); break;
            case SDL_WINDOWEVENT:
                if (const auto type = windowEventType(e.window.event)) events.push_back({*type, {}});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: state_->addMouse(events, e); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: state_->addFinger(events, e); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats are dropped, so a key held down gives one KeyDown until it is released.
                if (const auto key = keyFor(e.key.keysym.sym); key && !e.key.repeat)
                    events.push_back(
                        {e.type == SDL_KEYDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp, {}, *key});
                break;
            default: break;
        }
    }
    return events;
}

void SdlPlatform::swapBuffers() { SDL_GL_SwapWindow(state_->window); }

void SdlPlatform::setSwapInterval(int interval) { SDL_GL_SetSwapInterval(interval); }

// The counter's starting point is arbitrary, so only differences mean anything, and times given to
// waitUntil must come from this clock.
double SdlPlatform::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// With 10.5 ms left it sleeps 9 ms, as the cast drops the fraction, then measures again; at 2 ms
// or less it spins. A time already past returns at once.
void SdlPlatform::waitUntil(double until) {
    // Sleep most of the way, then poll the last millisecond, as sleeps overshoot.
    for (double left = until - seconds(); left > 0.0; left = until - seconds())
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
}

int SdlPlatform::audioSampleRate() const { return state_->audio ? outputSampleRate : 0; }

// SDL counts bytes; with one channel, 960 bytes are 480 samples, or 10 ms.
std::size_t SdlPlatform::queuedAudioSamples() const {
    return state_->audio ? SDL_GetQueuedAudioSize(state_->audio) / sizeof(int16_t) : 0;
}

// SDL copies the samples into its queue, so the span need not outlive the call.
void SdlPlatform::queueAudio(std::span<const int16_t> samples) {
    if (state_->audio && !samples.empty())
        SDL_QueueAudio(state_->audio, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

// Returns an empty image when there is no font, no text or a failed SDL step. Sizes outside 1 to
// 512 are clamped.
RgbaImage SdlPlatform::renderText(std::string_view text, int pixelSize, LineAlignment lines) {
    if (!state_->font || text.empty()) return {};
    const int size = std::clamp(pixelSize, 1, largestTextPixelSize);
    // The remembered size changes only on success, so a failed change is tried again at the next
    // call.
    if (size != state_->fontPixelSize && TTF_SetFontSize(state_->font, size) == 0) state_->fontPixelSize = size;
    static constexpr std::array<int, 3> wrappedAlign{TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                                     TTF_WRAPPED_ALIGN_RIGHT};
    // Indexed by the enum's value, so the array's order must follow LineAlignment's.
    TTF_SetFontWrappedAlign(state_->font, wrappedAlign[static_cast<std::size_t>(lines)]);
    // A string_view need not end in a zero byte, which SDL_ttf relies on.
    const std::string line(text);
    // A wrap length of 0 breaks lines at newlines only. The text is white, with its shape in the
    // alpha.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(state_->font, line.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!rendered) return {};
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    RgbaImage image(rgba->w, rgba->h);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row, as a surface's pitch may exceed the row's own bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes, image.pixel(0, y));
    SDL_FreeSurface(rgba);
    return image;
}
