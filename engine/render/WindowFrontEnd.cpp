#include "engine/render/WindowFrontEnd.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/FontSet.h"
#include "engine/render/Painter.h"
#include "engine/render/PngFile.h"
#include "engine/render/X11Errors.h"
#include "engine/render/Theme.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UI.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WG_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(WG_ASAN)
// Sanitized builds: the display, bus and font libraries keep allocations for the life of the
// process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libfontconfig\nleak:libfreetype\nleak:libharfbuzz\n"
         "leak:libdbus\nleak:libglib\nleak:libXi\nleak:libXext\nleak:libXcursor\nleak:libXrandr\n";
}
#endif

namespace engine::render {

namespace {
const char* kNoto = "/usr/share/fonts/truetype/noto/";
const char* kIconFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

std::vector<std::string> Existing(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (auto& p : paths)
    if (std::filesystem::exists(p)) out.push_back(p);
  return out;
}
// The event that wakes a window sleeping between frames (work posted from another thread).
std::atomic<Uint32> wakeEvent{0};

void PushWake() {
  const Uint32 type = wakeEvent.load();
  if (type == 0 || type == static_cast<Uint32>(-1)) return;
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

// Read ahead of the window by PrepareBackdrop; the window's Open then takes it as read.
bool themeReadAhead = false;

bool ReadTheme() {
  std::string theme;
  return Resources::TryLoadText("UI/Theme", theme) && Theme::LoadJsonText(theme, "resource UI/Theme");
}

// A GPU the window system can draw with shows up as a DRM render node.
bool HasRenderNode() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}
}  // namespace

struct WindowFrontEnd::Impl {
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FontSet> fonts;
  std::unique_ptr<FontSet> icons;
  std::unique_ptr<FontSet> bold;
  std::unique_ptr<Painter> painter;
  bool quit = false;
  bool textInput = false;
  bool minimized = false;
  bool buttonDown = false;
  int64_t framesDrawn = 0;

  void UpdateSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    painter->SetOutputSize(w, h);
  }
  // Mouse coordinates are in window points; the output may have more pixels (high DPI).
  Vec2 ToDesign(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return painter->ToDesign(x * static_cast<float>(ow) / ww, y * static_cast<float>(oh) / wh);
  }
};

bool WindowFrontEnd::CanOpenWindow(std::string* reason) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  bool offscreen = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
  if (!offscreen && (!display || !*display) && (!wayland || !*wayland)) {
    if (reason) *reason = "no display to open a window on (DISPLAY is not set); run with --headless";
    return false;
  }
  bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (reason) *reason = std::string("cannot open a window: ") + SDL_GetError() + "; run with --headless";
    return false;
  }
  // Left running: the window opens next, and SDL's shutdown unloads the X libraries it opened,
  // which leaves their allocations unattributable.
  return true;
}

namespace {

void OnDisplayGone() {
  Log::Error("render: the display went away under the window; saving and leaving");
  static bool once = false;  // a second report from inside the save goes straight out
  if (!once && WindowFrontEnd::onDisplayLost) {
    once = true;
    WindowFrontEnd::onDisplayLost();
  }
  std::_Exit(WindowFrontEnd::kDisplayLostExit);
}

}  // namespace

void WindowFrontEnd::PrepareBackdrop(const std::string& sprite, const WindowOptions& options) {
  if (!themeReadAhead) {
    ReadTheme();
    themeReadAhead = true;
  }
  if (!Theme::Has(sprite)) return;
  const std::string file = Theme::Get(sprite).file;
  if (file.empty()) return;
  // The design area fitted into the window, as the painter maps it: the picture at the very
  // pixels it covers (the painter copies such a picture one to one).
  const float scale = std::min(options.width / ui::UI::kDesignWidth, options.height / ui::UI::kDesignHeight);
  SvgSprites::Prefetch(file, {{static_cast<int>(ui::UI::kDesignWidth * scale), static_cast<int>(ui::UI::kDesignHeight * scale)}});
}

WindowFrontEnd::WindowFrontEnd(WindowOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

WindowFrontEnd::~WindowFrontEnd() {
  if (impl_->renderer) App::SetWaker(nullptr);
  ui::Label::SetMeasurer(nullptr);
  impl_->painter.reset();
  impl_->fonts.reset();
  impl_->icons.reset();
  impl_->bold.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (TTF_WasInit()) TTF_Quit();
  // SDL video stays up for the rest of the process (see CanOpenWindow).
}

bool WindowFrontEnd::isOpen() const { return impl_->renderer != nullptr; }

bool WindowFrontEnd::Open(std::string* error) {
  Impl& m = *impl_;
  if (m.renderer) return true;
  auto fail = [&](const std::string& what) {
    std::string msg = what + ": " + SDL_GetError();
    Log::Error("render: " + msg);
    if (error) *error = msg;
    return false;
  };
  // The software renderer draws into the window's own surface; without this SDL would put a
  // GL context (and its worker threads) behind that surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  if (std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11") {
    InstallX11ErrorHandlers(OnDisplayGone);
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (m.options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= m.options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  m.window = SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m.options.width,
                              m.options.height, flags);
  if (!m.window) return fail("cannot create the window");
  // The GPU's renderer where the machine has a GPU (a render node), else software drawing;
  // both read back what was drawn for screenshots. Without a GPU, Mesa's GL would rasterise
  // on the CPU anyway and load a compiler of some 50 MB for it, so it is never asked for:
  // the window surface is presented without GL too. WG_RENDERER=software|accelerated decides.
  const char* choice = std::getenv("WG_RENDERER");
  bool accelerated = choice ? std::string(choice) == "accelerated" : HasRenderNode();
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (accelerated) {
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
    if (!m.renderer) Log::Warning(std::string("render: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  }
  if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  if (!m.renderer) return fail("cannot create a renderer");
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(m.renderer, &info) == 0 && info.name)
    Log::Write(LogLevel::Info, std::string("render: drawing with the ") + info.name + " renderer");
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);

  auto arabic = m.options.arabicFonts.empty()
                    ? Existing({std::string(kNoto) + "NotoNaskhArabic-Regular.ttf",
                                std::string(kNoto) + "NotoSansArabic-Regular.ttf"})
                    : m.options.arabicFonts;
  auto latin = m.options.latinFonts.empty()
                   ? Existing({std::string(kNoto) + "NotoSans-Regular.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
                   : m.options.latinFonts;
  if (arabic.empty()) Log::Error("render: no Persian font found (fonts-noto-core); Persian text will show as boxes");
  m.fonts = std::make_unique<FontSet>(arabic, latin);
  m.painter = std::make_unique<Painter>(m.renderer, m.fonts.get());
  // Titles and counters in the bold faces of the same families (fonts-noto-core).
  auto boldArabic = Existing({std::string(kNoto) + "NotoNaskhArabic-Bold.ttf", std::string(kNoto) + "NotoSansArabic-Bold.ttf"});
  auto boldLatin = Existing({std::string(kNoto) + "NotoSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
  if (m.options.arabicFonts.empty() && !boldArabic.empty()) {
    m.bold = std::make_unique<FontSet>(boldArabic, boldLatin);
    m.painter->SetBoldFont(m.bold.get());
  }
  // The theme's icons (fonts-material-design-icons-iconfont); without it buttons show their shapes.
  auto iconFaces = Existing({kIconFont});
  if (iconFaces.empty()) Log::Error(std::string("render: no icon font at ") + kIconFont + "; buttons show no icons");
  else {
    m.icons = std::make_unique<FontSet>(iconFaces, std::vector<std::string>{}, "");
    m.painter->SetIconFont(m.icons.get());
  }
  m.UpdateSize();

  // Labels measure with the real font from now on (design units = pixels at scale 1).
  FontSet* fonts = m.fonts.get();
  if (fonts->ok())
    ui::Label::SetMeasurer([fonts](const std::string& text, int size) {
      size = std::max(size, Theme::minFontSize());  // as the painter draws it
      Vec2 out{0, 0};
      size_t start = 0;
      int lines = 0;
      for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
          Vec2 l = fonts->MeasureLine(text.substr(start, i - start), size);
          out.x = std::max(out.x, l.x);
          ++lines;
          start = i + 1;
        }
      out.y = static_cast<float>(lines * fonts->LineHeight(size));
      return out;
    });
  Theme::InstallSizeProvider();
  if (themeReadAhead) themeReadAhead = false;
  else ReadTheme();
  SDL_StopTextInput();
  if (wakeEvent.load() == 0) wakeEvent.store(SDL_RegisterEvents(1));
  App::SetWaker(PushWake);
  return true;
}

void WindowFrontEnd::PollInput() {
  Impl& m = *impl_;
  if (!m.renderer) return;
  // Text input only while a field has the focus (keeps the on-screen keyboard and IME quiet).
  bool wantText = ui::InputField::focused() != nullptr;
  if (wantText != m.textInput) {
    if (wantText) SDL_StartTextInput();
    else SDL_StopTextInput();
    m.textInput = wantText;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // What input changes is looked at again in the next frame.
    if (e.type != wakeEvent.load()) App::KeepAwake();
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) m.buttonDown = true;
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) m.buttonDown = false;
    switch (e.type) {
      case SDL_QUIT: m.quit = true; break;
      case SDL_WINDOWEVENT:
        // Left over from a window closed before this one opened (tests open many): not ours.
        if (e.window.windowID && e.window.windowID != SDL_GetWindowID(m.window)) break;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m.UpdateSize();
        // Minimised or hidden is the game's pause; shown again is the resume. The focus going
        // to another window is not: on a desktop the game stays in view and keeps its clock
        // (two games side by side in one match would otherwise stop each other).
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) m.minimized = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN)
          m.minimized = false;
        App::SetPaused(m.minimized);
        // The window system may have dropped what was on the screen.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN)
          m.painter->Invalidate();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Vec2 p = m.ToDesign(e.button.x, e.button.y);
          ui::UI::InjectPointerDown(p.x, p.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Vec2 p = m.ToDesign(e.button.x, e.button.y);
          ui::UI::InjectPointerUp(p.x, p.y);
        }
        break;
      case SDL_MOUSEMOTION: {
        Vec2 p = m.ToDesign(e.motion.x, e.motion.y);
        ui::UI::InjectPointerMove(p.x, p.y);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) ui::UI::InjectBack();
        else if (e.key.keysym.sym == SDLK_BACKSPACE) ui::UI::InjectBackspace();
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) ui::UI::InjectSubmit();
        else if (e.key.keysym.sym >= 32 && e.key.keysym.sym < 127 && !ui::InputField::focused())
          ui::UI::InjectKey(static_cast<char32_t>(e.key.keysym.sym));  // SDL names printable keys by their character
        break;
      case SDL_TEXTINPUT: ui::UI::InjectText(e.text.text); break;
      default: break;  // the wake event among them: it only ends the wait
    }
  }
  // A finger held down may be timed (a long press, a held drag), a text field shows its caret:
  // frames go on until they end.
  if (m.buttonDown || m.textInput) App::KeepAwake();
}

bool WindowFrontEnd::QuitRequested() const { return impl_->quit; }

void WindowFrontEnd::Present() {
  Impl& m = *impl_;
  if (!m.renderer) return;
  // A frame that would draw what is already on the screen is neither drawn nor presented.
  if (m.painter->DrawFrameIfChanged()) {
    SDL_RenderPresent(m.renderer);
    ++m.framesDrawn;
    App::KeepAwake();  // what moved this frame may move in the next
  }
}

void WindowFrontEnd::DrawNow() {
  if (!impl_->renderer) return;
  impl_->painter->DrawFrame();
  // The renderer queues its commands until the present; a timing must include the drawing.
  SDL_RenderFlush(impl_->renderer);
}

int64_t WindowFrontEnd::framesDrawn() const { return impl_->framesDrawn; }

void WindowFrontEnd::WaitFor(double seconds) {
  if (!impl_->renderer || seconds <= 0) return FrontEnd::WaitFor(seconds);
  // Wakes early for input; the event stays queued for the next frame's PollInput. Rounded up, so
  // a frame meant for a due time does not come just before it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(std::ceil(seconds * 1000), 3.6e6)));
}

bool WindowFrontEnd::SaveScreenshot(const std::string& path) {
  Impl& m = *impl_;
  if (!m.renderer) {
    Log::Error("render: no window to take a screenshot of");
    return false;
  }
  m.painter->DrawFrame();
  Image img;
  SDL_GetRendererOutputSize(m.renderer, &img.width, &img.height);
  img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
  if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), img.width * 4) != 0) {
    Log::Error(std::string("render: cannot read the screen back: ") + SDL_GetError());
    return false;
  }
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the screen is opaque
  return WritePng(path, img);
}

Vec2 WindowFrontEnd::WindowToDesign(int x, int y) const {
  if (!impl_->renderer) return {};
  return impl_->ToDesign(x, y);
}

}  // namespace engine::render
